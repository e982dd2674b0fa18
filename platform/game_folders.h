// Where the game's files are. The player's files (saved games and boards,
// QUARNEX.PRF, QUARNEX.HIS) live in the current folder, which start-up makes
// the player's folder. The shipped data files (QUARNEX.PIC, QUARNEX.HLX) are
// read from the current folder when they are there, so a folder laid out as
// the game always was keeps working, and otherwise from the installed data
// folder. On Windows the data files lie beside quarnex.exe and the player's
// folder is %APPDATA%\Quarnex, or the exe's own folder for a portable game.
// The system's side is in game_folders_posix.cpp and game_folders_windows.cpp.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The folders searched, in order, after the current one; none at start, so
// the tests and quarnex-replay read everything from the current folder.
void setDataFolders(std::vector<std::filesystem::path> folders);

// The path to open for a shipped data file: the current folder's entry of
// that name (whatever its case), else the first data folder's, else the
// name as it is, whose open then fails as a missing file does.
std::string dataFilePath(const std::string& name);

// The folders dataFilePath looks in, in order, for the player: the current
// folder's full path first, separated by ", ".
std::string dataFoldersSearched();

// Whether the current folder holds a plain file of that name, whatever its
// case.
bool currentFolderHolds(const std::string& name);

// The folder of the running program; empty when it cannot be told.
std::filesystem::path executableFolder();

// The data folders of a game whose executable lies in `executableFolder`:
// PREFIX/share/quarnex beside PREFIX/bin, so a moved install still works
// (on Windows: the exe's own folder), and `buildData` when the executable
// is the one in `buildFolder`.
std::vector<std::filesystem::path> installedDataFolders(
    const std::filesystem::path& executableFolder, const std::filesystem::path& buildFolder,
    const std::filesystem::path& buildData);

// Whether the current folder is one of `folders`.
bool currentFolderIsAmong(const std::vector<std::filesystem::path>& folders);

}  // namespace platform

struct PlayerFolderInputs {
  std::optional<std::string> chosen;  // --dir
  // The current folder holds the picture file and is not the installed
  // data folder, which is never the player's.
  bool currentHoldsPicture = false;
  const char* xdgDataHome = nullptr;  // the environment's values, null when unset
  const char* home = nullptr;
  // Windows: the player's folder lies in APPDATA (set or not), and a
  // portable game's is the exe's folder.
  bool usesAppData = false;
  std::optional<std::filesystem::path> appData{};
  std::optional<std::filesystem::path> portableFolder{};
};

namespace platform {

// The environment's part of the inputs: XDG_DATA_HOME and HOME; on Windows
// APPDATA and the portable folder instead, and never the current folder.
void readFolderEnvironment(PlayerFolderInputs& inputs,
                           const std::filesystem::path& executableFolder);

}  // namespace platform

// The files that make the exe's folder a portable game's: this one, or the
// preferences file in a folder that can be written.
inline constexpr const char* PortableMarkName = "portable.txt";
inline constexpr const char* PortablePreferencesName = "QUARNEX.PRF";
namespace platform {

bool isPortableFolder(const std::filesystem::path& folder);

}  // namespace platform

struct PlayerFolderChoice {
  std::filesystem::path folder;  // empty when none can be named
  std::string error;             // why not
};

namespace platform {

// --dir when given; else the portable folder; else the current folder when
// it holds the picture file; else APPDATA\Quarnex when the system uses it;
// else $XDG_DATA_HOME/quarnex when that is an absolute path (the XDG rules
// ignore a relative or empty one), else $HOME/.local/share/quarnex.
PlayerFolderChoice choosePlayerFolder(const PlayerFolderInputs& inputs);

// Creates the folder when it is missing (new folders private to the player)
// and makes it the current folder. Returns the message for the player when
// it cannot be used; the folder's files are never touched.
std::string enterPlayerFolder(const std::filesystem::path& folder);

// Empty when files can be written in the current folder; else a line for
// the player saying that the game plays but cannot keep anything there. A
// folder that refuses writing does not stop the game: each save that fails
// says so with the game's own message.
std::string currentFolderWriteWarning();

}  // namespace platform
