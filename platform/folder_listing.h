// A folder's entries as the game needs them: their names in UTF-8 and
// whether each is a plain file, read without a command interpreter.
// folder_listing_posix.cpp and folder_listing_windows.cpp are the two
// systems' ways.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FolderEntry {
  std::string name;
  // A plain file as opening it for reading would find it (POSIX: through a
  // link; Windows: a disk file that is no reparse point).
  bool plainFile = false;
};

namespace platform {

// Every entry but "." and ".."; none for a folder that cannot be read.
std::vector<FolderEntry> folderEntries(const std::filesystem::path& folder);

// Whether the folder has an entry of exactly that name, of any kind (a link
// counts, whatever it points to).
bool folderHasEntry(const std::filesystem::path& folder, const std::string& name);

// When the file was last written, in the system's finest ticks, only to be
// compared with another's (on Windows std::filesystem tells whole seconds
// only, and two rescues a moment apart would look as old as each other).
// None when there is nothing under the name.
std::optional<std::int64_t> lastWrittenAt(const std::string& name);

// Whether `name` names an entry of a folder and nothing else: no folder
// separator (on Windows also no "\" and no drive's ":").
bool isEntryName(std::string_view name);

}  // namespace platform
