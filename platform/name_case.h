// File names as the game's players know them: letter case never tells two
// names apart. A typed name means the folder's entry that equals it ignoring
// case, so "BOARD5.XGM" opens "board5.XGM" and saving "Board5.XGM" replaces
// it instead of writing a second file beside it; a new file keeps the case
// in which its name was typed.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

bool equalsIgnoringCase(std::string_view a, std::string_view b);

// The name of the entry in `folder` that equals `name` ignoring ASCII case:
// the entry of exactly that name when there is one, else the first such
// entry in byte order (a case-sensitive folder may hold several); `name`
// itself when there is none. Never looks outside `folder`.
std::string existingNameCase(const std::string& name, const std::filesystem::path& folder = ".");

}  // namespace platform
