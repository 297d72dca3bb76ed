# The host build compiles resources/ into build/resources/, where every other build finds the results.
add_custom_target(resource_headers)
if(NOT OVI_FLAVOR STREQUAL host)
  return()
endif()

add_custom_target(resources ALL)
add_dependencies(resources resource_headers)


# The compiler rewrites only the headers whose contents change, so that a new string rebuilds only its section's users.
file(GLOB string_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/strings/*.txt)
set(english_strings ${CMAKE_SOURCE_DIR}/resources/strings/en-US.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${english_strings})
file(STRINGS ${english_strings} string_headers REGEX "^\\[[a-z_]+\\]$")
list(TRANSFORM string_headers REPLACE "\\[(.*)\\]" "${OVI_RESOURCES}/include/resources/strings/\\1.h")
set(string_compiler ${CMAKE_SOURCE_DIR}/tools/strings/compile_strings.py)
add_custom_command(
  OUTPUT ${OVI_RESOURCES}/strings.hii
  BYPRODUCTS ${string_headers}
  COMMAND ${OVI_PYTHON} ${string_compiler} ${CMAKE_SOURCE_DIR}/resources/strings ${OVI_RESOURCES}/strings.hii
          ${OVI_RESOURCES}/include/resources/strings
  DEPENDS ${string_compiler} ${string_files})
add_custom_target(strings DEPENDS ${OVI_RESOURCES}/strings.hii)
add_dependencies(resource_headers strings)

include(cmake/assets.cmake)
