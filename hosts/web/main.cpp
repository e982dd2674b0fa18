// The game's entry point in the browser: the player's folder is filled from
// IndexedDB and entered, the shipped data files are read from where the page
// preloaded them, then the whole program runs against the web host.
#include <sys/stat.h>
#include <unistd.h>

#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "hosts/web/shared_game.h"
#include "hosts/web/web_page.h"
#include "platform/game_folders.h"
#include "platform/host.h"
#include "shell/program.h"

namespace {

constexpr const char* PlayerFolder = "/quarnex";
constexpr const char* ShippedFolder = "/shipped";  // preloaded with the page

// The game a shared link asks for. A link that names no game opens the
// title as usual, and the page says why, not the game.
std::optional<SeededStart> linkedGame() {
  char* fragment = quarnex_link_fragment();
  std::string problem;
  const std::optional<SeededStart> start = sharedGame::startOfFragment(fragment, problem);
  std::free(fragment);
  if (!problem.empty()) {
    const std::string text = "This link opens no game: " + problem + ".";
    quarnex_show_failure(text.c_str());
  }
  return start;
}

}  // namespace

extern "C" {

// The page's Share: the link's fragment for the game in play, or empty.
EMSCRIPTEN_KEEPALIVE const char* webShareFragment() {
  static std::string fragment;
  fragment = sharedGame::fragmentOfGameInPlay();
  return fragment.c_str();
}

}  // extern "C"

int main() {
  // emscripten 3.1.6 starts programs with a umask of 0777, which would give
  // every new file (made with the umask's permissions) none at all.
  ::umask(022);
  // Without IndexedDB the game still runs; its saves then fail with the
  // game's own message.
  quarnex_load_saves(PlayerFolder);
  // The folder is the mount, made just now, so only entering it can fail
  // (enterPlayerFolder's making of every folder on the way stumbles on
  // emscripten's mkdir("/"), which says EINVAL rather than EEXIST).
  if (::chdir(PlayerFolder) != 0) {
    const std::string failure = std::string("Quarnex can't open its folder ") + PlayerFolder + ".";
    std::fprintf(stderr, "%s\n", failure.c_str());
    host::showFailure(failure.c_str());
    return 1;
  }
  platform::setDataFolders({ShippedFolder});
  int exitCode = shell::runProgram(linkedGame());
  quarnex_program_ended(exitCode);
  return exitCode;
}
