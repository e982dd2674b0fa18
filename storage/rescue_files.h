// Rescue files: where a program ended from outside keeps a changed game or
// board (RESCUE.XGM, RESCUE2.XGM, ... RESCUE9.XGM, and the same for .XBD),
// and the note that tells the next start that one is waiting. A new rescue
// never replaces an older one until all nine names are taken; then the
// oldest goes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

inline constexpr int RescueNames = 9;
// Left beside the rescue; the next start tells the player and removes it.
inline constexpr const char* RescueNoteName = "RESCUE.NEW";

namespace storage {

// The k-th rescue name (1..RescueNames) with `extension` (".XGM", ".XBD").
std::string rescueName(int k, std::string_view extension);

// The first rescue name with `extension` that no file has, else the one of
// the oldest rescue file.
std::string nextRescueName(std::string_view extension);

// Leaves the note for the next start; false when it cannot be written.
bool noteRescue();

// "Rescued game: RESCUE2.XGM" (or board) for the newest rescue file, once
// after a rescue was written: the note is removed. Nothing when there is no
// note, or no rescue file left.
std::optional<std::string> takeRescueNotice();

}  // namespace storage
