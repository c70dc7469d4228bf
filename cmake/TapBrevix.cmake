# Helpers shared by every target of the project.

set(TB_WARNINGS
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough
  -Wmisleading-indentation -Wduplicated-cond -Wlogical-op -Wuseless-cast
  # GCC 12 reports impossible overlaps in inlined std::string copies at -O3 (a known false positive).
  -Wno-restrict)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(TB_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
    -Woverloaded-virtual -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough)
endif()

# Applies the project's warnings and sanitizers to one of our own targets.
function(tb_own_target target)
  target_compile_options(${target} PRIVATE ${TB_WARNINGS})
  if(TB_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(TB_BUILD_FUZZ)
    # Coverage for libFuzzer in every target of ours, so the fuzzer sees the game code it drives.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(TB_SANITIZE)
    # float-cast-overflow is not part of GCC's "undefined": server text turned into whole numbers needs it.
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
      -fno-sanitize-recover=undefined,float-cast-overflow)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined,float-cast-overflow)
  endif()
endfunction()

# tb_library(name dir... [EXCLUDE file...]): a static library of every .cpp below the folders.
function(tb_library name)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_UNPARSED_ARGUMENTS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ".*/${ex}$")
  endforeach()
  if(NOT sources)
    set(stub ${CMAKE_BINARY_DIR}/stubs/${name}_empty.cpp)
    file(WRITE ${stub} "// no sources yet\n")
    set(sources ${stub})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  tb_own_target(${name})
endfunction()
