# Names a page folder's build after its content and writes its service
# worker: every file's SHA-256 goes into the worker's list, and the build's
# name is the hash of that list, so any changed byte gives a new cache and
# the same files give the same one. The page carries the name too (its
# quarnex-build meta tag, left out of its own hash), so that it can tell
# when an older build's worker served it.
#   cmake -DPAGE=FOLDER -DWORKER=hosts/web/service_worker.js -P name_build.cmake
set(BUILD_TAG "<meta name=\"quarnex-build\" content=\"[^\"]*\">")
file(READ ${PAGE}/index.html page)
string(REGEX REPLACE "${BUILD_TAG}" "<meta name=\"quarnex-build\" content=\"\">" page "${page}")
file(GLOB names RELATIVE ${PAGE} ${PAGE}/*)
list(REMOVE_ITEM names sw.js)
list(SORT names)
set(entries "")
set(listing "")
foreach(name IN LISTS names)
  if(name STREQUAL "index.html")
    string(SHA256 hash "${page}")
  else()
    file(SHA256 ${PAGE}/${name} hash)
  endif()
  list(APPEND entries "  ['${name}', '${hash}']")
  string(APPEND listing "${name} ${hash}\n")
endforeach()
list(JOIN entries ",\n" joined)
set(FILES "[\n${joined},\n]")
string(SHA256 BUILD "${listing}")
string(SUBSTRING ${BUILD} 0 16 BUILD)
configure_file(${WORKER} ${PAGE}/sw.js @ONLY)
string(REGEX REPLACE "${BUILD_TAG}" "<meta name=\"quarnex-build\" content=\"${BUILD}\">" page "${page}")
file(WRITE ${PAGE}/index.html "${page}")
