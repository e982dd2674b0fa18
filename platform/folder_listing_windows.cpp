// A folder's entries on Windows, through FindFirstFileExW, so every name
// comes as the UTF-16 it is and becomes UTF-8 without fail.
#include <windows.h>

#include "platform/folder_listing.h"
#include "platform/windows_text.h"

namespace fs = std::filesystem;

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

bool folderHasEntry(const fs::path& folder, const std::string& name) {
  return GetFileAttributesW((folder / wideText(name)).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool isEntryName(std::string_view name) {
  return name.find_first_of("/\\:") == std::string_view::npos;
}
