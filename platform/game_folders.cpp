// The data-file lookup and the choice, creation and entry of the player's
// folder.
#include "platform/game_folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/name_case.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> dataFolders;

bool isPlainFileIn(const fs::path& folder, const std::string& entry) {
  std::error_code error;
  return fs::is_regular_file(folder / entry, error);
}

bool isSet(const char* value) { return value != nullptr && *value != '\0'; }

std::string reason(int error) { return std::strerror(error); }

// Each missing folder on the way is made with mode 0700, as the XDG rules
// ask for the folders of a user's data.
bool makeFolders(const fs::path& folder, int& error) {
  fs::path made;
  for (const fs::path& part : folder) {
    made /= part;
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
      error = errno;
      return false;
    }
  }
  return true;
}

// A file really made and removed again: permissions alone do not tell, for
// a read-only file system or a folder that refuses files even to root.
bool canWriteHere(int& error) {
  char probe[] = ".quarnex-write-check-XXXXXX";
  int fd = ::mkstemp(probe);
  if (fd < 0) {
    error = errno;
    return false;
  }
  ::close(fd);
  ::unlink(probe);
  return true;
}

}  // namespace

void setDataFolders(std::vector<fs::path> folders) { dataFolders = std::move(folders); }

bool currentFolderIsAmong(const std::vector<fs::path>& folders) {
  std::error_code error;
  for (const fs::path& folder : folders)
    if (fs::equivalent(".", folder, error)) return true;
  return false;
}

bool currentFolderHolds(const std::string& name) {
  return isPlainFileIn(".", existingNameCase(name));
}

std::string dataFilePath(const std::string& name) {
  const std::string here = existingNameCase(name);
  if (isPlainFileIn(".", here)) return here;
  for (const fs::path& folder : dataFolders) {
    const std::string entry = existingNameCase(name, folder);
    if (isPlainFileIn(folder, entry)) return (folder / entry).string();
  }
  return name;
}

std::string dataFoldersSearched() {
  std::error_code error;
  std::string folders = fs::current_path(error).string();
  for (const fs::path& folder : dataFolders) folders += ", " + folder.string();
  return folders;
}

std::vector<fs::path> installedDataFolders(const fs::path& executableFolder,
                                           const fs::path& buildFolder, const fs::path& buildData) {
  std::vector<fs::path> folders{executableFolder.parent_path() / "share" / "quarnex"};
  std::error_code error;
  if (!buildFolder.empty() && fs::equivalent(executableFolder, buildFolder, error))
    folders.push_back(buildData);
  return folders;
}

PlayerFolderChoice choosePlayerFolder(const PlayerFolderInputs& inputs) {
  if (inputs.chosen) return {fs::absolute(*inputs.chosen), {}};
  if (inputs.currentHoldsPicture) return {fs::current_path(), {}};
  if (isSet(inputs.xdgDataHome) && fs::path(inputs.xdgDataHome).is_absolute())
    return {fs::path(inputs.xdgDataHome) / "quarnex", {}};
  if (isSet(inputs.home)) return {fs::path(inputs.home) / ".local" / "share" / "quarnex", {}};
  return {{},
          "Quarnex can't find a folder for the player's files: HOME is not set. "
          "Start it with --dir DIR."};
}

std::string enterPlayerFolder(const fs::path& folder) {
  const std::string shown = folder.string();
  int error = 0;
  if (!makeFolders(folder, error))
    return "Quarnex can't make its folder " + shown + ": " + reason(error) + ".";
  std::error_code status;
  if (!fs::is_directory(folder, status))
    return "Quarnex can't use " + shown + " as its folder: it is not a folder.";
  if (::chdir(folder.c_str()) != 0)
    return "Quarnex can't open its folder " + shown + ": " + reason(errno) + ".";
  return {};
}

std::string currentFolderWriteWarning() {
  int error = 0;
  if (canWriteHere(error)) return {};
  std::error_code ignored;
  return "Quarnex can't write its files in " + fs::current_path(ignored).string() + ": " +
         reason(error) + "; the game plays, but nothing can be saved there.";
}
