# A host program from the sources in tools/<name>/.
function(ovi_tool name)
  ovi_sources(sources tools/${name})
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${OVI_WARNINGS})
  target_link_libraries(${name} PRIVATE tools_common ${ARGN})
  add_dependencies(${name} resource_headers)
endfunction()

ovi_sources(common_sources tools/common)
ovi_library(tools_common SOURCES ${common_sources} USES base)

if(OVI_FLAVOR STREQUAL host)
  ovi_tool(pack_volume)
  ovi_tool(pack_images)
  add_dependencies(resources pack_volume)
endif()

if(OVI_FLAVOR STREQUAL bench)
  # Cairo is only the yardstick; nothing in the firmware uses it.
  ovi_tool(kit_bench gui_framework cairo)
  target_include_directories(kit_bench SYSTEM PRIVATE /usr/include/cairo)
endif()
