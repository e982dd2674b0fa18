// Preparing the folders and the window options for the SDL game.
#include "hosts/sdl/game_start.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "hosts/sdl/sdl_type_ahead.h"
#include "hosts/sdl/sdl_video.h"
#include "platform/game_folders.h"
#include "platform/host.h"

namespace fs = std::filesystem;

namespace sdl {

namespace {

constexpr const char* PictureFileName = "QUARNEX.PIC";

void tellPlayer(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  host::showFailure(message.c_str());
}

// Returns an empty string once the player's folder is entered, else the message to show. When the
// choice itself fails, no folder is entered.
std::string settlePlayerFolder(const CommandLine& line, const std::vector<fs::path>& data) {
  PlayerFolderInputs inputs;
  inputs.chosen = line.folder;
  // A picture in the current folder does not count when that folder is one of the installed data
  // folders. Both tests look at the current folder, so they must run before enterPlayerFolder.
  inputs.currentHoldsPicture =
      platform::currentFolderHolds(PictureFileName) && !platform::currentFolderIsAmong(data);
  platform::readFolderEnvironment(inputs, platform::executableFolder());
  const PlayerFolderChoice choice = platform::choosePlayerFolder(inputs);
  return choice.error.empty() ? platform::enterPlayerFolder(choice.folder) : choice.error;
}

}  // namespace

bool prepareGame(const CommandLine& line) {
  // Before the folder changes, while relative paths still mean what the
  // player typed.
  const std::vector<fs::path> data = platform::installedDataFolders(
      platform::executableFolder(), QUARNEX_BUILD_DIR, QUARNEX_BUILD_DATA_DIR);
  const std::string failure = settlePlayerFolder(line, data);
  if (!failure.empty()) {
    tellPlayer(failure);
    return false;
  }
  // Asked after the folder change, so it concerns the player's folder. A warning goes to the
  // terminal alone and the start goes on.
  const std::string warning = platform::currentFolderWriteWarning();
  if (!warning.empty()) std::fprintf(stderr, "%s\n", warning.c_str());
  platform::setDataFolders(data);
  setDisplayOptions(line.display);
  // The last step's result decides whether the game starts.
  return loadTypeAhead();
}

}  // namespace sdl
