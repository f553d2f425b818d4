if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ 12 miscompiles a capturing lambda inside co_await. Use clang 19 (cmake --preset default).")
endif()

option(VELKOR_WERROR "Treat warnings as errors" OFF)
option(VELKOR_SANITIZE "Build with ASan and UBSan" OFF)
option(VELKOR_FUZZ "Build the fuzzers of tools/fuzz; best together with VELKOR_SANITIZE" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Float rounding decides game numbers, so multiplies and adds are never fused. Qt asks for -fPIC; giving it to every
# target lets them share one precompiled header.
add_compile_options(-fPIC -ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
if(VELKOR_WERROR)
  add_compile_options(-Werror)
endif()
if(VELKOR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(VELKOR_FUZZ)
  # Counters alone, without the tracing of comparisons, leave the other programs of such a build fast enough to use.
  add_compile_options(-fsanitize-coverage=inline-8bit-counters,pc-table)
  add_link_options(-fsanitize=fuzzer-no-link)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
  # What a program holds of its own code is what the system maps of it, and it maps the pages around each one that is
  # read: the code that only the start runs lies in one run of pages rather than among the rest, and identical
  # functions whose addresses nothing compares are kept once, a fifteenth of the code.
  add_link_options(-Wl,-z,keep-text-section-prefix -Wl,--icf=safe)
endif()

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# Sets `result` to every source below the given folders, so that adding a file edits no list.
function(sources_in result)
  set(patterns ${ARGN})
  list(TRANSFORM patterns APPEND /*.cpp)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
  set(${result} ${found} PARENT_SCOPE)
endfunction()
