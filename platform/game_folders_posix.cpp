// The player's folder and the installed data on POSIX systems: folders
// made private to the player, the XDG variables, /proc/self/exe.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/folder_system.h"
#include "platform/game_folders.h"

namespace fs = std::filesystem;

namespace platform {

std::string makeFolders(const fs::path& folder) {
  fs::path made;
  // Makes one level at a time: /a/b tries /, /a, then /a/b. EEXIST just moves on, and folders
  // already there keep their permissions.
  for (const fs::path& part : folder) {
    made /= part;
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return std::strerror(errno);
  }
  return {};
}

std::string enterFolder(const fs::path& folder) {
  return ::chdir(folder.c_str()) == 0 ? std::string() : std::strerror(errno);
}

std::string writeFailureIn(const fs::path& folder) {
  // mkstemp overwrites the six X's in place, so the string must be writable and afterwards holds
  // the name to unlink. Creating a real file also reveals a read-only mount.
  std::string probe = (folder / ".quarnex-write-check-XXXXXX").string();
  int fd = ::mkstemp(probe.data());
  if (fd < 0) return std::strerror(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return {};
}

fs::path executableFolder() {
  std::error_code error;
  fs::path executable = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : executable.parent_path();
}

void readFolderEnvironment(PlayerFolderInputs& inputs, const fs::path&) {
  // getenv's pointers are stored, not copied, so the inputs must be used before the environment is
  // modified.
  inputs.xdgDataHome = std::getenv("XDG_DATA_HOME");
  inputs.home = std::getenv("HOME");
}

std::vector<fs::path> installedDataFolders(const fs::path& executableFolder,
                                           const fs::path& buildFolder, const fs::path& buildData) {
  // An executable in /opt/q/bin gives /opt/q/share/quarnex; the build's data, when added, is
  // searched after it.
  std::vector<fs::path> folders{executableFolder.parent_path() / "share" / "quarnex"};
  std::error_code error;
  if (!buildFolder.empty() && fs::equivalent(executableFolder, buildFolder, error))
    folders.push_back(buildData);
  return folders;
}

}  // namespace platform
