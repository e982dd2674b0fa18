// A folder's entries on POSIX systems, through std::filesystem.
#include "platform/folder_listing.h"

#include <system_error>

namespace fs = std::filesystem;

namespace platform {

std::vector<FolderEntry> folderEntries(const fs::path& folder) {
  std::vector<FolderEntry> entries;
  std::error_code error;
  fs::directory_iterator entry(folder, error);
  // A failed open or step ends the loop, keeping the entries gathered so far.
  for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
    // Kept apart from `error`, so an entry whose kind cannot be read, such as a dangling link, is
    // listed as not plain and the listing goes on.
    std::error_code kind;
    entries.push_back({entry->path().filename().string(), entry->is_regular_file(kind)});
  }
  return entries;
}

bool folderHasEntry(const fs::path& folder, const std::string& name) {
  std::error_code error;
  // symlink_status looks at the link itself; a failed look counts as no entry.
  return fs::exists(fs::symlink_status(folder / name, error));
}

std::optional<std::int64_t> lastWrittenAt(const std::string& name) {
  std::error_code error;
  const fs::file_time_type time = fs::last_write_time(name, error);
  // Any failure gives none, a dangling link's too, since the time is read through links.
  if (error) return std::nullopt;
  return time.time_since_epoch().count();
}

// "a/b" gives false; an empty name, "." and ".." give true.
bool isEntryName(std::string_view name) { return name.find('/') == std::string_view::npos; }

}  // namespace platform
