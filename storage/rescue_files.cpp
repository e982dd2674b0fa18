// Choosing the name of a rescue file and telling the next start about it.
#include "storage/rescue_files.h"

#include <cstdint>

#include "platform/file_access.h"
#include "platform/folder_listing.h"
#include "platform/name_case.h"
#include "storage/file_names.h"

namespace storage {

namespace {

// The time the folder's file of that name was last written, if it is one.
std::optional<std::int64_t> writtenAt(const std::string& name) {
  const std::string onDisk = existingFileName(name);
  if (onDisk.empty()) return std::nullopt;
  return platform::lastWrittenAt(onDisk);
}

struct Found {
  std::string name;
  std::int64_t time;
};

// The oldest (or newest) of the rescue files with `extension`.
std::optional<Found> rescueWritten(std::string_view extension, bool newest) {
  std::optional<Found> chosen;
  for (int k = 1; k <= RescueNames; ++k) {
    const std::string name = rescueName(k, extension);
    const std::optional<std::int64_t> time = writtenAt(name);
    if (!time) continue;
    if (!chosen || (newest ? *time > chosen->time : *time < chosen->time))
      chosen = Found{name, *time};
  }
  return chosen;
}

}  // namespace

std::string rescueName(int k, std::string_view extension) {
  return "RESCUE" + (k == 1 ? std::string() : std::to_string(k)) + std::string(extension);
}

std::string nextRescueName(std::string_view extension) {
  for (int k = 1; k <= RescueNames; ++k) {
    const std::string name = rescueName(k, extension);
    if (existingFileName(name).empty()) return name;
  }
  const std::optional<Found> oldest = rescueWritten(extension, false);
  return oldest ? oldest->name : rescueName(1, extension);
}

bool noteRescue() {
  return platform::replaceFileBytes(platform::existingNameCase(RescueNoteName), "");
}

std::optional<std::string> takeRescueNotice() {
  const std::string note = platform::existingNameCase(RescueNoteName);
  if (!platform::removePlainFile(note)) return std::nullopt;
  const std::optional<Found> game = rescueWritten(".XGM", true);
  const std::optional<Found> board = rescueWritten(".XBD", true);
  if (board && (!game || board->time > game->time)) return "Rescued board: " + board->name;
  if (game) return "Rescued game: " + game->name;
  return std::nullopt;
}

}  // namespace storage
