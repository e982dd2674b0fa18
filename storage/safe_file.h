// Whole-file reads and replacements that never lose the player's file: a
// new version is written beside the old one and takes its name only when it
// is complete.
#pragma once

#include <fstream>
#include <string>
#include <string_view>

// The whole file; a missing file reads as empty. False on any other failure,
// and for anything that is not a plain file.
bool readFileBytes(const std::string& name, std::string& bytes);

// Opens `in` on the file only when it is a plain file: a pipe or a device
// under the name would hold the game up or never end.
bool openPlainFile(const std::string& name, std::ifstream& in);

// Writes `bytes` to a temporary file in the same directory, syncs it and
// renames it over `name`. On any failure the old file is left as it was and
// the temporary is removed. The new file keeps the old one's permissions.
bool replaceFileBytes(const std::string& name, std::string_view bytes);
