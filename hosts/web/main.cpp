// The game's entry point in the browser: the player's folder is filled from
// IndexedDB and entered, the shipped data files are read from where the page
// preloaded them, then the whole program runs against the web host.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "hosts/web/web_page.h"
#include "platform/game_folders.h"
#include "platform/host.h"
#include "shell/program.h"

namespace {

constexpr const char* PlayerFolder = "/quarnex";
constexpr const char* ShippedFolder = "/shipped";  // preloaded with the page

}  // namespace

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
  setDataFolders({ShippedFolder});
  int exitCode = runProgram();
  quarnex_program_ended(exitCode);
  return exitCode;
}
