# The images and fonts. Their compilers keep what is slow in a cache and rewrite only what changes, so each step has a
# stamp as its output and the real files as by-products.
set(image_compiler ${CMAKE_SOURCE_DIR}/tools/images/compile_images.py)
set(font_builder ${CMAKE_SOURCE_DIR}/tools/fonts/build_fonts.py)

file(GLOB image_lists CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/images/*/images.txt)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/images/*.svg)
set(image_header_folder ${OVI_RESOURCES}/include/resources/images)
list(TRANSFORM image_lists REPLACE "^.*/([^/]+)/images.txt$" "${image_header_folder}/\\1.h" OUTPUT_VARIABLE image_headers)

add_custom_command(
  OUTPUT image_headers.stamp
  BYPRODUCTS ${image_headers}
  COMMAND ${OVI_PYTHON} ${image_compiler} headers ${image_header_folder}
  COMMAND touch image_headers.stamp
  DEPENDS ${image_compiler} ${image_lists})

set(built_in_font ${OVI_RESOURCES}/include/resources/fonts/built_in.inc)
add_custom_command(
  OUTPUT built_in_font.stamp
  BYPRODUCTS ${built_in_font}
  COMMAND ${OVI_PYTHON} ${font_builder} built-in ${built_in_font}
  COMMAND touch built_in_font.stamp
  DEPENDS ${font_builder})

set(console_font ${OVI_RESOURCES}/include/resources/fonts/console.inc)
set(console_font_builder ${CMAKE_SOURCE_DIR}/tools/fonts/build_console_font.py)
file(GLOB string_files CONFIGURE_DEPENDS resources/strings/*.txt resources/board_strings/*.txt)
add_custom_command(
  OUTPUT console_font.stamp
  BYPRODUCTS ${console_font}
  COMMAND ${OVI_PYTHON} ${console_font_builder} ${console_font} ${string_files}
  COMMAND touch console_font.stamp
  DEPENDS ${console_font_builder} ${font_builder} ${string_files})

add_custom_target(asset_headers DEPENDS image_headers.stamp built_in_font.stamp console_font.stamp)
add_dependencies(resource_headers asset_headers)

add_custom_command(
  OUTPUT ${OVI_RESOURCES}/images.bin
  COMMAND ${OVI_PYTHON} ${image_compiler} render ${OVI_RESOURCES}/images
  COMMAND pack_images ${OVI_RESOURCES}/images ${OVI_RESOURCES}/images.bin
  DEPENDS ${image_compiler} pack_images ${image_lists} ${drawings} ${CMAKE_SOURCE_DIR}/resources/images/palette.txt)

# The fonts hold every character that the strings, the pages or the virtual board's forms spell out.
file(GLOB_RECURSE texts CONFIGURE_DEPENDS resources/*.txt board/*.cpp board/*.h gui/*.cpp update/*.cpp)
set(font_folder ${OVI_RESOURCES}/fonts)
add_custom_command(
  OUTPUT fonts.stamp
  BYPRODUCTS ${font_folder}/regular.ttf ${font_folder}/bold.ttf ${font_folder}/condensed.ttf
  COMMAND ${OVI_PYTHON} ${font_builder} files ${font_folder} ${texts}
  COMMAND touch fonts.stamp
  DEPENDS ${font_builder} ${texts})

add_custom_target(assets DEPENDS ${OVI_RESOURCES}/images.bin fonts.stamp)
add_dependencies(resources assets)

# The pictures of POST, which are drawn before any PNG decoder is at hand.
file(GLOB logos CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/logos/*.svg)
foreach(drawing IN LISTS logos)
  get_filename_component(name ${drawing} NAME_WE)
  add_custom_command(
    OUTPUT ${OVI_RESOURCES}/${name}.bmp
    COMMAND rsvg-convert --background-color black --output ${name}.png ${drawing}
    COMMAND png_to_bmp ${name}.png ${OVI_RESOURCES}/${name}.bmp
    DEPENDS ${drawing} png_to_bmp)
  list(APPEND logo_files ${OVI_RESOURCES}/${name}.bmp)
endforeach()
add_custom_target(logos DEPENDS ${logo_files})
add_dependencies(resources logos)
