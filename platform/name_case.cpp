// The case-insensitive lookup of a typed name among a folder's entries.
#include "platform/name_case.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace {

char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char p, char q) {
           return lowerCase(p) == lowerCase(q);
         });
}

std::string existingNameCase(const std::string& name, const fs::path& folder) {
  if (name.find('/') != std::string::npos) return name;  // not a plain entry name
  std::error_code error;
  if (fs::exists(fs::symlink_status(folder / name, error))) return name;
  std::string found;
  fs::directory_iterator entries(folder, error);
  // An unreadable folder has no other spelling to offer.
  for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
    std::string entry = entries->path().filename().string();
    if (equalsIgnoringCase(entry, name) && (found.empty() || entry < found)) found = entry;
  }
  return found.empty() ? name : found;
}
