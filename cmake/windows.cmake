# The Windows build (scripts/windows.sh, cross-compiled with
# cmake/mingw-w64-x86_64.cmake): the scripted host, quarnex-replay and the
# unit tests, run under Wine by the script, linked statically against the
# SDL2, zlib and libpng it builds from Debian's source packages, so every
# program imports only the system's DLLs. Included from CMakeLists.txt once
# the game library is defined.
add_link_options(-static -static-libgcc -static-libstdc++)

# ---- quarnex.exe: the SDL host as a Windows program. ----
find_package(SDL2 REQUIRED CONFIG)
file(GLOB SDL_HOST_SOURCES CONFIGURE_DEPENDS hosts/sdl/*.cpp)
# The Linux services (ALSA, X, the /dev nodes of graphics cards) have
# stand-ins in windows_stand_ins.cpp; windows_main.cpp is the entry point.
list(FILTER SDL_HOST_SOURCES EXCLUDE REGEX
     ".*/(main|alsa_quiet|display_loss|gpu_probe)\\.cpp$")
enable_language(RC)
set(QUARNEX_ICON ${CMAKE_BINARY_DIR}/quarnex.ico)
set(ICON_SIZES 16 24 32 48 64 128 256)
list(TRANSFORM ICON_SIZES PREPEND ${CMAKE_SOURCE_DIR}/data/icons/quarnex-)
list(TRANSFORM ICON_SIZES APPEND .png)
add_custom_command(OUTPUT ${QUARNEX_ICON}
  COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/windows_icon.sh ${QUARNEX_ICON} ${ICON_SIZES}
  DEPENDS ${ICON_SIZES} ${CMAKE_SOURCE_DIR}/scripts/windows_icon.sh VERBATIM)
set(QUARNEX_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
set(QUARNEX_VERSION_QUAD "${PROJECT_VERSION}.0")
set(QUARNEX_MANIFEST ${CMAKE_BINARY_DIR}/quarnex.exe.manifest)
configure_file(hosts/sdl/windows/quarnex.exe.manifest ${QUARNEX_MANIFEST} @ONLY)
configure_file(hosts/sdl/windows/quarnex.rc.in ${CMAKE_BINARY_DIR}/quarnex.rc @ONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/quarnex.rc PROPERTIES
  OBJECT_DEPENDS "${QUARNEX_ICON};${QUARNEX_MANIFEST}")
add_executable(quarnex WIN32 ${SDL_HOST_SOURCES} ${CMAKE_BINARY_DIR}/quarnex.rc)
target_link_libraries(quarnex PRIVATE quarnex_game SDL2::SDL2-static)
target_link_options(quarnex PRIVATE -s)
# Found beside the exe, in a portable game's folder as in an installed one.
# localtime_r, which mingw-w64 gives on request.
target_compile_definitions(quarnex PRIVATE QUARNEX_BUILD_DIR="" QUARNEX_BUILD_DATA_DIR=""
                           _POSIX_THREAD_SAFE_FUNCTIONS)
# The data beside the exe, as in the packages, so the built game plays.
add_custom_command(TARGET quarnex POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/QUARNEX.PIC
          ${CMAKE_SOURCE_DIR}/data/QUARNEX.HLX ${CMAKE_BINARY_DIR})
include(cmake/windows_packages.cmake)

if(NOT QUARNEX_TESTS)
  return()
endif()

find_package(PNG REQUIRED)
# GoogleTest from Debian's googletest sources, built for Windows here.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

file(GLOB SCRIPTED_HOST_SOURCES CONFIGURE_DEPENDS hosts/scripted/*.cpp)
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
# The real-window test's X11 eyes are a Linux program (tests/window).
list(FILTER TEST_SOURCES EXCLUDE REGEX ".*/tests/window/.*")
file(GLOB GENERATOR_SOURCES CONFIGURE_DEPENDS tools/generators/*.cpp)
add_executable(quarnex_tests ${TEST_SOURCES} ${GENERATOR_SOURCES} hosts/sdl/command_line.cpp
               hosts/web/shared_game.cpp)
target_link_libraries(quarnex_tests PRIVATE quarnex_scripted_host gtest_main)
target_compile_options(quarnex_tests PRIVATE ${POSIX_COMPAT})
target_compile_definitions(quarnex_tests PRIVATE
  QUARNEX_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  QUARNEX_BINARY_DIR="${CMAKE_BINARY_DIR}")
