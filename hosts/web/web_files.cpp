// The page's way to the checks of hosts/web/player_files.h.
#include "hosts/web/web_files.h"

#include <emscripten/emscripten.h>

#include <string>
#include <string_view>

#include "hosts/web/player_files.h"

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* webImportRefusal(const char* name, const char* bytes, int size) {
  // Static, so the returned characters outlive the call; the next call overwrites them.
  static std::string refusal;
  // A negative size counts as no bytes; converted to size_t it would become a huge length.
  refusal = playerFiles::importRefusal(name, std::string_view(bytes, size > 0 ? size : 0));
  return refusal.c_str();
}

EMSCRIPTEN_KEEPALIVE int webIsPlayerFile(const char* name) {
  return playerFiles::isPlayerFile(name) ? 1 : 0;
}

}  // extern "C"
