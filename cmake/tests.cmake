find_package(GTest REQUIRED)
find_package(Threads REQUIRED)
find_package(PNG REQUIRED)

# The tests derive from the driver's and the board's classes, which have no type information.
add_compile_options(-fno-rtti)

ovi_sources(bed_sources tests/bed)
ovi_library(bed SOURCES ${bed_sources} USES board tools_common GTest::gtest Threads::Threads PNG::PNG)
# Pixel loops, which would crawl unoptimised.
set_source_files_properties(tests/bed/display.cpp tests/bed/pictures.cpp PROPERTIES COMPILE_OPTIONS -O2)

# tests/<folder>/ gives the program <folder>_tests from its *_test.cpp files, and the library <folder>_fixtures, which
# the tests of higher folders may use too, from the others.
function(ovi_tests folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCEPT;USES")
  string(REPLACE / _ name ${folder})
  ovi_sources(tests tests/${folder} ${arg_EXCEPT})
  set(fixtures ${tests})
  list(FILTER tests INCLUDE REGEX "_test\\.cpp$")
  list(FILTER fixtures EXCLUDE REGEX "_test\\.cpp$")
  ovi_library(${name}_fixtures SOURCES ${fixtures} USES bed ${arg_USES})
  if(tests AND OVI_FLAVOR STREQUAL host)
    add_executable(${name}_tests ${tests} $<TARGET_OBJECTS:test_main>)
    target_compile_options(${name}_tests PRIVATE ${OVI_WARNINGS})
    target_link_libraries(${name}_tests PRIVATE ${name}_fixtures)
    add_dependencies(${name}_tests resources)
  endif()
endfunction()

add_library(test_main OBJECT EXCLUDE_FROM_ALL tests/main.cpp)

ovi_tests(platform)
ovi_tests(base)
ovi_tests(image USES image jpeg)
if(OVI_FLAVOR STREQUAL host)
  # Other people's encoder and decoder make the files that the decoders are compared with.
  set(jpeg_sample_maker ${CMAKE_SOURCE_DIR}/tests/image/make_jpeg_samples.py)
  add_custom_command(
    OUTPUT jpeg_samples.stamp
    COMMAND ${OVI_PYTHON} ${jpeg_sample_maker} ${CMAKE_BINARY_DIR}/jpeg_samples
    COMMAND touch jpeg_samples.stamp
    DEPENDS ${jpeg_sample_maker})
  add_custom_target(jpeg_samples DEPENDS jpeg_samples.stamp)
  add_dependencies(image_tests jpeg_samples)
endif()
ovi_tests(driver USES driver)
ovi_tests(core USES driver_fixtures)
ovi_tests(textui USES core_fixtures)
ovi_tests(boot USES textui_fixtures)
ovi_tests(gui/kit USES gui_kit image_fixtures)
ovi_tests(gui EXCEPT kit framework controls frontend USES gui_framework gui_kit_fixtures)
ovi_tests(gui/framework USES gui_fixtures)
ovi_tests(gui/controls USES gui_controls gui_framework_fixtures)
ovi_tests(gui/frontend USES gui_controls_fixtures boot_fixtures)
ovi_tests(net USES net)
ovi_tests(update USES gui_frontend_fixtures net_fixtures tools_capsule)
ovi_tests(board USES driver_fixtures)
ovi_tests(fuzz USES boot_fixtures image_fixtures update_fixtures)

if(OVI_FLAVOR STREQUAL fuzz)
  ovi_tool(fuzzer fuzz_fixtures)
  target_link_options(fuzzer PRIVATE -fsanitize=fuzzer)
  add_executable(random_user tests/fuzz/random_user_test.cpp $<TARGET_OBJECTS:test_main>)
  target_link_libraries(random_user PRIVATE fuzz_fixtures)
endif()

if(OVI_FLAVOR STREQUAL bench)
  # Cairo is only the yardstick; nothing in the firmware uses it.
  ovi_tool(benchmarks gui_frontend_fixtures net_fixtures cairo)
  target_include_directories(benchmarks SYSTEM PRIVATE /usr/include/cairo)
endif()
