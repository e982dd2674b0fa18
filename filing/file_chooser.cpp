// The file listing under the name entry. The folder is read directly, not
// through a command interpreter; the screen shows what a sorted directory
// listing would, eight names of ten columns to a row.
#include "filing/file_chooser.h"

#include <algorithm>
#include <utility>

#include "core/display_flags.h"
#include "filing/name_entry.h"
#include "platform/folder_listing.h"
#include "platform/name_case.h"
#include "platform/screen.h"
#include "storage/file_names.h"
#include "ui/bevel_button.h"

namespace filing {

namespace {

constexpr std::size_t ListedNameWidth = 8;

// The base name when the entry is a file of this extension, in any case,
// under a name that normalizeFileName can give back; empty otherwise.
std::string listedBase(const FolderEntry& entry, std::string_view extension) {
  if (!entry.plainFile) return {};
  const std::string& name = entry.name;
  if (!storage::isShortFileName(name)) return {};
  const std::size_t dot = name.find('.');
  if (!platform::equalsIgnoringCase(std::string_view(name).substr(dot + 1), extension)) return {};
  return name.substr(0, dot);
}

std::string upperCase(std::string name) {
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return name;
}

// Sorted as the player reads the names, ignoring letter case; names that
// differ only in case keep a fixed order.
bool listedBefore(const std::string& a, const std::string& b) {
  return std::pair(upperCase(a), a) < std::pair(upperCase(b), b);
}

}  // namespace

std::vector<std::string> listedFiles(std::string_view extension) {
  std::vector<std::string> names;
  // An unreadable folder lists nothing, as a failed listing did.
  for (const FolderEntry& entry : platform::folderEntries(".")) {
    std::string base = listedBase(entry, extension);
    if (!base.empty()) names.push_back(std::move(base));
  }
  std::sort(names.begin(), names.end(), listedBefore);
  // Names that differ only in case are one name to the player; the one
  // listed is the first in byte order, which is the file opening it finds.
  names.erase(std::unique(names.begin(), names.end(), platform::equalsIgnoringCase), names.end());
  if (names.size() > MaxListedFiles) names.resize(MaxListedFiles);
  return names;
}

void showDirectory(std::string_view extension) {
  const std::vector<std::string> names = listedFiles(extension);
  displayFlags.screenValid = false;
  platform::clearScreen();
  nameEntryState.listingShown = true;
  platform::locateText(11, 5);
  platform::printText("Directory:", true);
  platform::locateText(13, 1);
  for (const std::string& name : names) {
    std::string cell = name;
    cell.resize(ListedNameWidth, ' ');
    platform::printText(" " + cell + " ", false);
  }
  ui::drawBevel(1, 140, 638, 478);
}

}  // namespace filing
