// The listing of the game or board files in the current folder, shown
// before the player types the name of one to open.
#pragma once

#include <string>
#include <string_view>
#include <vector>

constexpr int MaxListedFiles = 128;

namespace filing {

// The base names of the current folder's files with this extension ("XGM"
// or "XBD"), in ascending order, at most MaxListedFiles of them. Only
// names the player can type back are listed.
std::vector<std::string> listedFiles(std::string_view extension);

// Clears the screen and shows the listing in a frame; sets listingShown
// and clears screenValid.
void showDirectory(std::string_view extension);

}  // namespace filing
