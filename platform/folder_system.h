// The system's side of the game's folders (platform/game_folders.h):
// making, entering and probing folders. game_folders_posix.cpp and
// game_folders_windows.cpp are the two systems' ways; each answer is empty
// when all went well, else the system's reason for the player.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Makes each missing folder on the way (on POSIX systems with mode 0700,
// as the XDG rules ask for the folders of a user's data).
std::string makeFolders(const std::filesystem::path& folder);

// Makes the folder the current one.
std::string enterFolder(const std::filesystem::path& folder);

// A file really made and removed again in the folder: permissions alone do
// not tell, for a read-only file system or a folder that refuses files
// even to an administrator.
std::string writeFailureIn(const std::filesystem::path& folder);

}  // namespace platform
