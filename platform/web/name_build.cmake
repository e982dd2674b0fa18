# Names a page folder's build after its content and writes its service
# worker: every file's SHA-256 goes into the worker's list, and the build's
# name is the hash of that list, so any changed byte gives a new cache and
# the same files give the same one.
#   cmake -DPAGE=FOLDER -DWORKER=platform/web/service_worker.js -P name_build.cmake
file(GLOB names RELATIVE ${PAGE} ${PAGE}/*)
list(REMOVE_ITEM names sw.js)
list(SORT names)
set(entries "")
set(listing "")
foreach(name IN LISTS names)
  file(SHA256 ${PAGE}/${name} hash)
  list(APPEND entries "  ['${name}', '${hash}']")
  string(APPEND listing "${name} ${hash}\n")
endforeach()
list(JOIN entries ",\n" joined)
set(FILES "[\n${joined},\n]")
string(SHA256 BUILD "${listing}")
string(SUBSTRING ${BUILD} 0 16 BUILD)
configure_file(${WORKER} ${PAGE}/sw.js @ONLY)
