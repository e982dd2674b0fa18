// The game's entry point in the browser: the player's folder is filled from
// IndexedDB and given the shipped data files, then the whole program runs
// in it against the web host.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/web/web_page.h"
#include "shell/program.h"

namespace {

constexpr const char* PlayerFolder = "/quarnex";
constexpr const char* ShippedFolder = "/shipped";  // preloaded with the page

// Copied over any older copy, so a new page brings its own pictures and help.
void provideShippedFiles() {
  namespace fs = std::filesystem;
  for (const char* name : {"QUARNEX.PIC", "QUARNEX.HLX"}) {
    std::error_code error;
    fs::copy_file(fs::path(ShippedFolder) / name, fs::path(PlayerFolder) / name,
                  fs::copy_options::overwrite_existing, error);
  }
}

}  // namespace

int main() {
  // emscripten 3.1.6 starts programs with a umask of 0777, which would give
  // every new file (made with the umask's permissions) none at all.
  ::umask(022);
  // Without IndexedDB the game still runs; its saves then fail with the
  // game's own message.
  quarnex_load_saves(PlayerFolder);
  provideShippedFiles();
  if (::chdir(PlayerFolder) != 0) return 1;
  int exitCode = runProgram();
  quarnex_program_ended(exitCode);
  return exitCode;
}
