set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# The firmware's version: two digits of the major version, then two of the minor one.
set(OVI_VERSION 4602)

set(OVI_BUILD_ROOT ${CMAKE_SOURCE_DIR}/build)
set(OVI_RESOURCES ${OVI_BUILD_ROOT}/resources)
# Debian's Python modules belong to Debian's own interpreter, which need not be the first on the path.
set(OVI_PYTHON /usr/bin/python3)

include_directories(${CMAKE_SOURCE_DIR} ${OVI_RESOURCES}/include)

# Designated initialisers leave members out on purpose.
set(OVI_WARNINGS -Wall -Wextra -Werror -Wno-missing-field-initializers)

if(OVI_FLAVOR STREQUAL firmware)
  add_compile_options(-O2 -mno-stack-arg-probe -mno-ms-bitfields -fno-stack-protector -fno-asynchronous-unwind-tables
                      -fno-ident -fno-math-errno $<$<COMPILE_LANGUAGE:CXX>:-fno-threadsafe-statics>)
  add_compile_definitions(NDEBUG)
elseif(OVI_FLAVOR STREQUAL bench)
  add_compile_options(-O2 -g1 -fno-math-errno)
  add_link_options(-fuse-ld=mold)
else()
  # Position-dependent, because this AddressSanitizer cannot cope with the address randomisation of newer kernels.
  set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-pie -gline-tables-only -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers} -no-pie -fuse-ld=mold)
  if(OVI_FLAVOR STREQUAL fuzz)
    add_compile_options(-O1 -fsanitize=fuzzer-no-link)
  endif()
endif()
