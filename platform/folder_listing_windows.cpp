// A folder's entries on Windows, through FindFirstFileExW, so every name
// comes as the UTF-16 it is and becomes UTF-8 without fail.
#include <windows.h>

#include "platform/folder_listing.h"
#include "platform/windows_text.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr DWORD NotPlain =
    FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_REPARSE_POINT;

bool isDots(const wchar_t* name) {
  return name[0] == L'.' && (name[1] == L'\0' || (name[1] == L'.' && name[2] == L'\0'));
}

}  // namespace

std::vector<FolderEntry> folderEntries(const fs::path& folder) {
  std::vector<FolderEntry> entries;
  WIN32_FIND_DATAW found{};
  const std::wstring pattern = (folder / L"*").native();
  HANDLE search =
      FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return entries;
  do {
    if (isDots(found.cFileName)) continue;
    entries.push_back({utf8Text(found.cFileName), (found.dwFileAttributes & NotPlain) == 0});
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return entries;
}

// Exactly that name: the file system itself finds an entry whatever the
// case, so the entry's own spelling is compared. Wildcards name no entry.
bool folderHasEntry(const fs::path& folder, const std::string& name) {
  const std::wstring wide = wideText(name);
  if (wide.empty() || wide.find_first_of(L"*?") != std::wstring::npos) return false;
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileExW((folder / wide).c_str(), FindExInfoBasic, &found,
                                   FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return wide == found.cFileName;
}

std::optional<std::int64_t> lastWrittenAt(const std::string& name) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(wideText(name).c_str(), GetFileExInfoStandard, &data))
    return std::nullopt;
  return static_cast<std::int64_t>(
      (static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
      data.ftLastWriteTime.dwLowDateTime);
}

bool isEntryName(std::string_view name) {
  return name.find_first_of("/\\:") == std::string_view::npos;
}

}  // namespace platform
