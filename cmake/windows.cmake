# The Windows build (scripts/windows.sh, cross-compiled with
# cmake/mingw-w64-x86_64.cmake): the scripted host, quarnex-replay and the
# unit tests, run under Wine by the script, linked statically against the
# SDL2, zlib and libpng it builds from Debian's source packages, so every
# program imports only the system's DLLs. Included from CMakeLists.txt once
# the game library is defined.
add_link_options(-static -static-libgcc -static-libstdc++)

if(NOT QUARNEX_TESTS)
  return()
endif()

find_package(PNG REQUIRED)
# GoogleTest from Debian's googletest sources, built for Windows here.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

file(GLOB SCRIPTED_HOST_SOURCES CONFIGURE_DEPENDS platform/scripted/*.cpp)
add_library(quarnex_scripted_host OBJECT ${SCRIPTED_HOST_SOURCES})
target_link_libraries(quarnex_scripted_host PUBLIC quarnex_game PNG::PNG)

set(POSIX_COMPAT -include ${CMAKE_SOURCE_DIR}/tests/windows/posix_compat.h)
foreach(tool quarnex-replay)
  add_executable(${tool} tools/${tool}.cpp)
  target_compile_options(${tool} PRIVATE ${POSIX_COMPAT})
  target_link_libraries(${tool} PRIVATE quarnex_scripted_host)
  target_compile_definitions(${tool} PRIVATE QUARNEX_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
endforeach()

# The suite as on Linux, without the tests of POSIX services
# (NAME_posix_test.cpp), which have Windows counterparts.
file(GLOB_RECURSE TEST_SOURCES CONFIGURE_DEPENDS tests/*.cpp)
list(FILTER TEST_SOURCES EXCLUDE REGEX ".*_posix_test\\.cpp$")
add_executable(quarnex_tests ${TEST_SOURCES} platform/sdl/command_line.cpp)
target_link_libraries(quarnex_tests PRIVATE quarnex_scripted_host gtest_main)
target_compile_options(quarnex_tests PRIVATE ${POSIX_COMPAT})
target_compile_definitions(quarnex_tests PRIVATE
  QUARNEX_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  QUARNEX_BINARY_DIR="${CMAKE_BINARY_DIR}")
