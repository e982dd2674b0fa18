// The player's folder and the shipped data on Windows: the data beside
// quarnex.exe, the player's files in %APPDATA%\Quarnex or, for a portable
// game, beside the exe. Paths are UTF-16 at the API.
#include <windows.h>

#include <cstdlib>
#include <system_error>

#include "platform/folder_system.h"
#include "platform/game_folders.h"
#include "platform/windows_text.h"

namespace fs = std::filesystem;

namespace platform {

std::string makeFolders(const fs::path& folder) {
  fs::path made = folder.root_path();
  for (const fs::path& part : folder.relative_path()) {
    made /= part;
    if (!CreateDirectoryW(made.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
      return systemErrorText(GetLastError());
  }
  return {};
}

std::string enterFolder(const fs::path& folder) {
  return SetCurrentDirectoryW(folder.c_str()) ? std::string() : systemErrorText(GetLastError());
}

std::string writeFailureIn(const fs::path& folder) {
  const fs::path probe =
      folder / (L".quarnex-write-check-" + std::to_wstring(GetCurrentProcessId()));
  HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return systemErrorText(GetLastError());
  CloseHandle(file);
  return {};
}

fs::path executableFolder() {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return {};
    if (length < name.size()) {
      name.resize(length);
      return fs::path(name).parent_path();
    }
    name.resize(name.size() * 2);
  }
}

// The exe's folder holds the shipped data, so the current folder (where a
// shortcut or Explorer starts the game) never decides.
void readFolderEnvironment(PlayerFolderInputs& inputs, const fs::path& executableFolder) {
  inputs.currentHoldsPicture = false;
  inputs.usesAppData = true;
  if (const wchar_t* appData = _wgetenv(L"APPDATA"); appData && *appData)
    inputs.appData = fs::path(appData);
  if (isPortableFolder(executableFolder)) inputs.portableFolder = executableFolder;
}

std::vector<fs::path> installedDataFolders(const fs::path& executableFolder,
                                           const fs::path& buildFolder, const fs::path& buildData) {
  std::vector<fs::path> folders{executableFolder};
  std::error_code error;
  if (!buildFolder.empty() && fs::equivalent(executableFolder, buildFolder, error))
    folders.push_back(buildData);
  return folders;
}

}  // namespace platform
