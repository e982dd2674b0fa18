// Where the game's files are. The player's files (saved games and boards,
// QUARNEX.PRF, QUARNEX.HIS) live in the current folder, which start-up makes
// the player's folder. The shipped data files (QUARNEX.PIC, QUARNEX.HLX) are
// read from the current folder when they are there, so a folder laid out as
// the game always was keeps working, and otherwise from the installed data
// folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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

// The data folders of a game whose executable lies in `executableFolder`:
// PREFIX/share/quarnex beside PREFIX/bin, so a moved install still works,
// and `buildData` when the executable is the one in `buildFolder`.
std::vector<std::filesystem::path> installedDataFolders(
    const std::filesystem::path& executableFolder, const std::filesystem::path& buildFolder,
    const std::filesystem::path& buildData);

// Whether the current folder is one of `folders`.
bool currentFolderIsAmong(const std::vector<std::filesystem::path>& folders);

struct PlayerFolderInputs {
  std::optional<std::string> chosen;  // --dir
  // The current folder holds the picture file and is not the installed
  // data folder, which is never the player's.
  bool currentHoldsPicture = false;
  const char* xdgDataHome = nullptr;  // the environment's values, null when unset
  const char* home = nullptr;
};

struct PlayerFolderChoice {
  std::filesystem::path folder;  // empty when none can be named
  std::string error;             // why not
};

// --dir when given; else the current folder when it holds the picture file;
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
