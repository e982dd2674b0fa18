// The data-file lookup and the choice, creation and entry of the player's
// folder; the system's side is in platform/folder_system.h.
#include "platform/game_folders.h"

#include <system_error>
#include <utility>

#include "platform/folder_listing.h"
#include "platform/folder_system.h"
#include "platform/name_case.h"
#include "platform/path_text.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

// Shared by the whole process without a lock; setDataFolders replaces the entire list, and its
// order is the search priority.
std::vector<fs::path> dataFolders;

// With the error_code overload, a missing or unreadable entry gives false instead of throwing. A
// directory of the same name gives false too.
bool isPlainFileIn(const fs::path& folder, const std::string& entry) {
  std::error_code error;
  return fs::is_regular_file(folder / pathFromText(entry), error);
}

bool isSet(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

void setDataFolders(std::vector<fs::path> folders) { dataFolders = std::move(folders); }

bool currentFolderIsAmong(const std::vector<fs::path>& folders) {
  std::error_code error;
  // equivalent compares what the paths lead to, not their text, so "." matches an absolute path or
  // a symlink to the same folder. A folder that doesn't exist only sets the error, and the loop
  // goes on.
  for (const fs::path& folder : folders)
    if (fs::equivalent(".", folder, error)) return true;
  return false;
}

bool currentFolderHolds(const std::string& name) {
  return isPlainFileIn(".", existingNameCase(name));
}

std::string dataFilePath(const std::string& name) {
  const std::string here = existingNameCase(name);
  // This result is relative, so it holds only until the current folder changes.
  if (isPlainFileIn(".", here)) return here;
  for (const fs::path& folder : dataFolders) {
    const std::string entry = existingNameCase(name, folder);
    if (isPlainFileIn(folder, entry)) return textOfPath(folder / pathFromText(entry));
  }
  return name;
}

std::string dataFoldersSearched() {
  std::error_code error;
  std::string folders = textOfPath(fs::current_path(error));
  for (const fs::path& folder : dataFolders) folders += ", " + textOfPath(folder);
  return folders;
}

bool isPortableFolder(const fs::path& folder) {
  if (folder.empty()) return false;
  // The mark file is enough by itself. The preferences file also needs the write probe, which runs
  // only once that file is found.
  if (isPlainFileIn(folder, existingNameCase(PortableMarkName, folder))) return true;
  return isPlainFileIn(folder, existingNameCase(PortablePreferencesName, folder)) &&
         writeFailureIn(folder).empty();
}

PlayerFolderChoice choosePlayerFolder(const PlayerFolderInputs& inputs) {
  // A relative --dir is fixed here, before enterPlayerFolder changes the current folder: from
  // /tmp, "saves" becomes /tmp/saves.
  if (inputs.chosen) return {fs::absolute(pathFromText(*inputs.chosen)), {}};
  if (inputs.portableFolder) return {*inputs.portableFolder, {}};
  if (inputs.currentHoldsPicture) return {fs::current_path(), {}};
  if (inputs.usesAppData) {
    // Both outcomes return, so a missing or relative APPDATA never falls through to the HOME rules
    // below.
    if (inputs.appData && inputs.appData->is_absolute()) return {*inputs.appData / "Quarnex", {}};
    return {{},
            "Quarnex can't find a folder for the player's files: APPDATA is not set. "
            "Start it with --dir DIR."};
  }
  // A variable set to an empty string counts as unset.
  if (isSet(inputs.xdgDataHome) && fs::path(inputs.xdgDataHome).is_absolute())
    return {fs::path(inputs.xdgDataHome) / "quarnex", {}};
  if (isSet(inputs.home)) return {fs::path(inputs.home) / ".local" / "share" / "quarnex", {}};
  return {{},
          "Quarnex can't find a folder for the player's files: HOME is not set. "
          "Start it with --dir DIR."};
}

std::string enterPlayerFolder(const fs::path& folder) {
  const std::string shown = textOfPath(folder);
  // makeFolders accepts a name that already exists, even a plain file's, so the is_directory test
  // must come between making and entering.
  std::string reason = makeFolders(folder);
  if (!reason.empty()) return "Quarnex can't make its folder " + shown + ": " + reason + ".";
  std::error_code status;
  if (!fs::is_directory(folder, status))
    return "Quarnex can't use " + shown + " as its folder: it is not a folder.";
  reason = enterFolder(folder);
  if (!reason.empty()) return "Quarnex can't open its folder " + shown + ": " + reason + ".";
  return {};
}

std::string currentFolderWriteWarning() {
  // Probes ".", so the answer concerns the player's folder only after enterPlayerFolder has
  // succeeded.
  const std::string reason = writeFailureIn(".");
  if (reason.empty()) return {};
  std::error_code ignored;
  return "Quarnex can't write its files in " + textOfPath(fs::current_path(ignored)) + ": " +
         reason + "; the game plays, but nothing can be saved there.";
}

}  // namespace platform
