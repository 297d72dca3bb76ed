# The targets freetype, png, zlib, lzma and uthash.

# Only this one header: the firmware compiler must not see the rest of the host's.
find_file(UTHASH_HEADER uthash.h PATHS /usr/include)
if(NOT UTHASH_HEADER)
  message(FATAL_ERROR "uthash.h is missing: apt-get install uthash-dev")
endif()
configure_file(${UTHASH_HEADER} libraries/uthash/uthash.h COPYONLY)
add_library(uthash INTERFACE)
target_include_directories(uthash SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/libraries/uthash)

if(NOT OVI_FLAVOR STREQUAL firmware)
  foreach(package Freetype PNG ZLIB LibLZMA)
    find_package(${package} REQUIRED)
  endforeach()
  add_library(freetype ALIAS Freetype::Freetype)
  add_library(png ALIAS PNG::PNG)
  add_library(zlib ALIAS ZLIB::ZLIB)
  add_library(lzma ALIAS LibLZMA::LibLZMA)
  return()
endif()

# Debian's binaries are built for Linux, so the firmware compiles the decoding halves from Debian's sources.
set(cache $ENV{XDG_CACHE_HOME})
if(NOT cache)
  set(cache $ENV{HOME}/.cache)
endif()
set(library_sources ${cache}/ovi-setup/sources)
execute_process(COMMAND ${CMAKE_SOURCE_DIR}/tools/fetch_sources ${library_sources} freetype libpng1.6 xz-utils zlib
                RESULT_VARIABLE failed ERROR_VARIABLE reason ERROR_STRIP_TRAILING_WHITESPACE)
if(failed)
  message(FATAL_ERROR " ${reason}")
endif()

# A library from files below a source package. Its configuration headers go into build/firmware/libraries/<name>.
function(outside_library name package)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;INCLUDES;PRIVATE_INCLUDES;DEFINES;USES")
  foreach(paths SOURCES INCLUDES PRIVATE_INCLUDES)
    list(TRANSFORM arg_${paths} PREPEND ${library_sources}/${package}/)
  endforeach()
  add_library(${name} STATIC EXCLUDE_FROM_ALL ${arg_SOURCES})
  target_include_directories(${name} SYSTEM PUBLIC ${CMAKE_BINARY_DIR}/libraries/${name} ${arg_INCLUDES})
  target_include_directories(${name} PRIVATE ${arg_PRIVATE_INCLUDES})
  # The C functions come from platform/runtime, not from a DLL.
  target_compile_definitions(${name} PRIVATE _CRTIMP= __USE_MINGW_ANSI_STDIO=0 ${arg_DEFINES})
  target_compile_options(${name} PRIVATE -w)
  target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# Copies a library's own configuration header without the options whose names contain one of the words.
function(configure_without original copy)
  list(JOIN ARGN | words)
  file(READ ${library_sources}/${original} text)
  string(REGEX REPLACE "\n#define [A-Za-z0-9_]*(${words})[^\n]*" "" text "${text}")
  file(CONFIGURE OUTPUT libraries/${copy} CONTENT "${text}" @ONLY)
endfunction()

outside_library(zlib zlib INCLUDES . SOURCES adler32.c crc32.c inffast.c inflate.c inftrees.c zutil.c)

# The check of palette indices goes too: it reads every index of every row only to warn, and the decoder looks every
# index up in a table of all 256.
configure_without(libpng1.6/scripts/pnglibconf.h.prebuilt png/pnglibconf.h
  WRITE SAVE_INT_32 STDIO CONSOLE_IO FLOATING PROGRESSIVE CONVERT_tIME TIME_RFC1123 pCAL sCAL iCCP iTXt tEXt zTXt _TEXT_SUPPORTED
  INVALID_INDEX)
outside_library(png libpng1.6 INCLUDES . DEFINES PNG_INTEL_SSE_OPT=0 PNG_ABORT=abort USES zlib
  SOURCES png.c pngerror.c pngget.c pngmem.c pngread.c pngrio.c pngrtran.c pngrutil.c pngset.c pngtrans.c)

outside_library(lzma xz-utils INCLUDES src/liblzma/api
  PRIVATE_INCLUDES src/common src/liblzma/common src/liblzma/lz src/liblzma/lzma src/liblzma/rangecoder
  DEFINES HAVE_STDBOOL_H HAVE_STDINT_H HAVE_INTTYPES_H HAVE_LIMITS_H HAVE_STRING_H HAVE_DECODER_LZMA1
  SOURCES src/liblzma/common/alone_decoder.c src/liblzma/common/common.c src/liblzma/lz/lz_decoder.c
          src/liblzma/lzma/lzma_decoder.c)
target_compile_definitions(lzma PUBLIC LZMA_API_STATIC)

configure_without(freetype/include/freetype/config/ftoption.h freetype/freetype/config/ftoption.h
  ENVIRONMENT SUBPIXEL USE_LZW USE_ZLIB POSTSCRIPT_NAMES GLYPH_LIST MAC_FONTS RFORK INCREMENTAL SVG EMBEDDED_BITMAPS
  COLOR_LAYERS SFNT_NAMES BYTECODE_INTERPRETER GX_VAR BDF)
file(CONFIGURE OUTPUT libraries/freetype/freetype/config/ftmodule.h CONTENT [[
FT_USE_MODULE(FT_Driver_ClassRec, tt_driver_class)
FT_USE_MODULE(FT_Module_Class, sfnt_module_class)
FT_USE_MODULE(FT_Renderer_Class, ft_smooth_renderer_class)
]])
outside_library(freetype freetype INCLUDES include DEFINES FT2_BUILD_LIBRARY FT_CONFIG_OPTION_DISABLE_STREAM_SUPPORT
  SOURCES src/base/ftbase.c src/base/ftdebug.c src/base/ftinit.c src/base/ftsystem.c src/base/ftbitmap.c
          src/sfnt/sfnt.c src/smooth/smooth.c src/truetype/truetype.c)
