# The browser build (web.sh, through emcmake): the game library and the web
# host only, with no tests, benchmarks, libpng or SDL. Included from
# CMakeLists.txt when the compiler is emscripten's.

# Every game folder's sources, whatever the folders are called; the hosts
# (hosts/sdl, hosts/scripted) sit one level deeper and are not taken.
file(GLOB WEB_GAME_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/*/*.cpp)
list(FILTER WEB_GAME_SOURCES EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/(tests|bench|tools|fuzz|build[^/]*)/")
# The browser's file system is POSIX's (platform/NAME_posix.cpp).
list(FILTER WEB_GAME_SOURCES EXCLUDE REGEX ".*_windows\\.cpp$")

# The game throws through its loops, and emscripten turns catching off
# unless both the compiler and the linker are told.
add_compile_options(-fexceptions -Os)
add_compile_options(-include ${CMAKE_SOURCE_DIR}/hosts/web/library_compat.h)
add_library(quarnex_game STATIC ${WEB_GAME_SOURCES})
target_include_directories(quarnex_game PUBLIC ${CMAKE_SOURCE_DIR})

file(GLOB WEB_HOST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/hosts/web/*.cpp)
add_executable(quarnex ${WEB_HOST_SOURCES})
set_target_properties(quarnex PROPERTIES SUFFIX ".js")
target_link_libraries(quarnex PRIVATE quarnex_game)
set(WEB_DIR ${CMAKE_SOURCE_DIR}/hosts/web)
target_link_options(quarnex PRIVATE
  -fexceptions -Os
  # The game's polling loops wait by handing the stack back to the browser.
  # emscripten 3.1.6 does not see by itself which library functions sleep.
  # ASYNCIFY doubles the code (277 KB of wasm without it, 551 KB with it),
  # since every call through a pointer, and every call that exceptions may
  # pass (emscripten's invoke_ wrappers), may lead to a wait. It cannot
  # ignore indirect calls (ASYNCIFY_IGNORE_INDIRECT, 293 KB): the waits are
  # reached through exactly those calls. The stack size is the room for the
  # frames put aside at the deepest wait (a dialog over a menu over a
  # screen), with a wide margin: running out would end the program.
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=262144
  "-sASYNCIFY_IMPORTS=[quarnex_wait,quarnex_load_saves,quarnex_store_saves]"
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
  -lidbfs.js "SHELL:--js-library ${WEB_DIR}/web_page.js"
  "SHELL:--js-library ${WEB_DIR}/web_files.js" "SHELL:--js-library ${WEB_DIR}/web_zip.js"
  "SHELL:--js-library ${WEB_DIR}/web_controls.js"
  # SHELL: keeps each flag with its argument; CMake would otherwise drop the
  # second --preload-file as a repeat of the first.
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data/QUARNEX.PIC@/shipped/QUARNEX.PIC"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data/QUARNEX.HLX@/shipped/QUARNEX.HLX")
file(GLOB WEB_LIBRARIES CONFIGURE_DEPENDS ${WEB_DIR}/web_*.js)
set_property(TARGET quarnex APPEND PROPERTY LINK_DEPENDS ${WEB_LIBRARIES})

# The published page, build-web/page: only the files a browser fetches,
# named after their content for the service worker. Made again on every
# build (it is quick), so a changed page file needs no relink.
set(WEB_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
set(WEB_ICONS ${CMAKE_SOURCE_DIR}/data/icons)
add_custom_target(web_page ALL
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${WEB_PAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_PAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy
    ${WEB_DIR}/index.html ${WEB_DIR}/manifest.webmanifest ${WEB_DIR}/quarnex-audio.js
    $<TARGET_FILE_DIR:quarnex>/quarnex.js $<TARGET_FILE_DIR:quarnex>/quarnex.wasm
    $<TARGET_FILE_DIR:quarnex>/quarnex.data
    ${WEB_ICONS}/quarnex-192.png ${WEB_ICONS}/quarnex-512.png
    ${WEB_ICONS}/quarnex-maskable-192.png ${WEB_ICONS}/quarnex-maskable-512.png
    ${WEB_PAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -DPAGE=${WEB_PAGE_DIR} -DWORKER=${WEB_DIR}/service_worker.js
    -P ${WEB_DIR}/name_build.cmake
  DEPENDS quarnex
  VERBATIM)
