// The case-insensitive lookup of a typed name among a folder's entries.
#include "platform/name_case.h"

#include <algorithm>

#include "platform/folder_listing.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char p, char q) {
           return lowerCase(p) == lowerCase(q);
         });
}

std::string existingNameCase(const std::string& name, const fs::path& folder) {
  if (!isEntryName(name)) return name;
  if (folderHasEntry(folder, name)) return name;
  std::string found;
  // An unreadable folder has no other spelling to offer.
  for (const FolderEntry& entry : folderEntries(folder)) {
    if (equalsIgnoringCase(entry.name, name) && (found.empty() || entry.name < found))
      found = entry.name;
  }
  return found.empty() ? name : found;
}

}  // namespace platform
