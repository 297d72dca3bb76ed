# The host build compiles resources/ into build/resources/, where every other build finds the results.
add_custom_target(resource_headers)
if(NOT OVI_FLAVOR STREQUAL host)
  return()
endif()

add_custom_target(resources ALL)
add_dependencies(resources resource_headers)

# The texts in resources/<folder>/. The compiler rewrites only the headers whose contents change, so that a new string
# rebuilds only its section's users.
function(ovi_strings folder output namespace)
  set(source ${CMAKE_SOURCE_DIR}/resources/${folder})
  set(header_folder ${OVI_RESOURCES}/include/resources/${folder})
  set(compiler ${CMAKE_SOURCE_DIR}/tools/strings/compile_strings.py)
  file(GLOB languages CONFIGURE_DEPENDS ${source}/*.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source}/en-US.txt)
  file(STRINGS ${source}/en-US.txt headers REGEX "^\\[[a-z_]+\\]$")
  list(TRANSFORM headers REPLACE "\\[(.*)\\]" "${header_folder}/\\1.h")
  add_custom_command(
    OUTPUT ${output}
    BYPRODUCTS ${headers}
    COMMAND ${OVI_PYTHON} ${compiler} ${source} ${output} ${header_folder} ${namespace}
    DEPENDS ${compiler} ${languages})
  add_custom_target(${folder} DEPENDS ${output})
  add_dependencies(resource_headers ${folder})
endfunction()

ovi_strings(strings ${OVI_RESOURCES}/strings.hii ovi::StringId)
ovi_strings(board_strings ${OVI_RESOURCES}/include/resources/board_strings/packages.inc ovi::board::Text)

include(cmake/assets.cmake)
