ovi_sources(runtime_sources platform/runtime)
ovi_library(runtime SOURCES ${runtime_sources} USES platform)
# Left to itself, the compiler would turn the loop in memset into a call of memset.
target_compile_options(runtime PRIVATE -fno-exceptions -fno-rtti -fno-builtin -fno-tree-loop-distribute-patterns)

# Closes the group that each image opens around its libraries.
set(CMAKE_CXX_STANDARD_LIBRARIES -Wl,--end-group)
set(subsystem_application 10)
set(subsystem_driver 11)

# build/firmware/<name>.efi: an image that imports nothing and starts at ImageMain.
function(ovi_image name kind)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;USES")
  add_executable(${name}_image ${arg_SOURCES})
  set_target_properties(${name}_image PROPERTIES OUTPUT_NAME ${name} SUFFIX .efi LINKER_LANGUAGE CXX
                                                 RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  target_compile_options(${name}_image PRIVATE ${OVI_WARNINGS} -fno-exceptions -fno-rtti)
  # Of the C++ library only the algorithms behind its containers are taken, and they call nothing outside.
  target_link_libraries(${name}_image PRIVATE -Wl,--start-group ${arg_USES} runtime -l:libstdc++.a gcc)
  target_link_options(${name}_image PRIVATE -nostdlib -s
    "LINKER:--subsystem,${subsystem_${kind}},--entry,ImageStart,--undefined,ImageStart,--undefined,ImageMain"
    "LINKER:--image-base,0x10000,--enable-reloc-section,--no-insert-timestamp,--disable-auto-import"
    "LINKER:-Map,${CMAKE_BINARY_DIR}/${name}.map")
  set_property(GLOBAL APPEND PROPERTY ovi_images ${name}_image)
endfunction()

# The loader publishes a resource of type HII as the image's package list.
file(CONFIGURE OUTPUT strings.rc CONTENT "1 HII \"${OVI_RESOURCES}/strings.hii\"\n")
add_custom_command(
  OUTPUT strings.obj
  COMMAND x86_64-w64-mingw32-windres --preprocessor=cat -O coff -i strings.rc -o strings.obj
  DEPENDS ${OVI_RESOURCES}/strings.hii)
ovi_image(setup driver SOURCES ${CMAKE_BINARY_DIR}/strings.obj USES driver)

# For capsules: setup_<version>.efi is the same driver with another version. The next version is always built.
math(EXPR next_version "${OVI_VERSION} + 1")
set(capsule_versions ${next_version} ${OVI_CAPSULE_VERSION})
list(REMOVE_DUPLICATES capsule_versions)
foreach(version IN LISTS capsule_versions)
  ovi_image(setup_${version} driver SOURCES ${CMAKE_BINARY_DIR}/strings.obj platform/version.cpp USES driver)
  set_target_properties(setup_${version}_image PROPERTIES OVI_VERSION ${version})
  # Or both would make strings.obj at once.
  add_dependencies(setup_${version}_image setup_image)
endforeach()

ovi_sources(launcher_sources board/launcher)
if(launcher_sources)
  ovi_image(board application SOURCES ${launcher_sources} USES board)
endif()

# Each source file in these folders is a program of its own. One named *_driver.cpp stays resident.
file(GLOB programs CONFIGURE_DEPENDS board/apps/*.cpp tests/machine/apps/*.cpp)
foreach(source IN LISTS programs)
  get_filename_component(name ${source} NAME_WE)
  if(name MATCHES "_driver$")
    ovi_image(${name} driver SOURCES ${source} USES board)
  else()
    ovi_image(${name} application SOURCES ${source} USES board)
  endif()
endforeach()
target_sources(kit_scene_image PRIVATE tests/gui/framework/kit_scene.cpp)
target_link_libraries(kit_scene_image PRIVATE gui_framework)
target_link_libraries(gui_scene_image PRIVATE gui_framework)
target_link_libraries(forms_probe_image PRIVATE core)
target_link_libraries(pppoe_dialer_image PRIVATE net)

add_custom_target(volumes ALL
  COMMAND ${OVI_BUILD_ROOT}/host/bin/pack_volume resources/setup_volume.txt ${OVI_BUILD_ROOT} ${CMAKE_BINARY_DIR}/setup.fv
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
get_property(images GLOBAL PROPERTY ovi_images)
add_dependencies(volumes ${images})
