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
ovi_sources(capsule_sources tools/capsule)
ovi_library(tools_capsule SOURCES ${capsule_sources} USES tools_common board lzma)

if(OVI_FLAVOR STREQUAL host)
  ovi_tool(pack_volume)
  ovi_tool(pack_images)
  ovi_tool(png_to_bmp image png)
  ovi_tool(pack_capsule tools_capsule)
  add_dependencies(resources pack_volume pack_capsule)

  ovi_tool(make_setup_data core board)
  add_custom_command(OUTPUT ${OVI_RESOURCES}/setup_data.bin COMMAND make_setup_data ${OVI_RESOURCES}/setup_data.bin
                     DEPENDS make_setup_data)
  add_custom_target(setup_data DEPENDS ${OVI_RESOURCES}/setup_data.bin)
  add_dependencies(resources setup_data)
endif()
