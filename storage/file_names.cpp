// Typed names become short file names in the current folder.
#include "storage/file_names.h"

#include <filesystem>
#include <system_error>

#include "platform/file_access.h"
#include "platform/name_case.h"
#include "storage/game_file_format.h"

namespace storage {

namespace {

// Cuts typed names to the short form and lets file operations reach the disk only through the
// short-name test. Writing, looking up and reading each run that test first and then resolve the
// letter case, so a refused name gets to no platform call.
constexpr std::size_t BaseLength = 8;
constexpr std::size_t ExtensionLength = 3;

// Letters, digits and the punctuation short file names allow.
bool isNameCharacter(char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos;
}

bool isNamePart(std::string_view part, std::size_t longest) {
  if (part.empty() || part.size() > longest) return false;
  for (char c : part) {
    if (!isNameCharacter(c)) return false;
  }
  return true;
}

}  // namespace

std::string normalizeFileName(std::string_view name, std::string_view extension) {
  name = name.substr(0, BaseLength);
  // AB.LONGTAIL is AB.LONGT by now and becomes AB; with no dot the whole piece stays. A leading
  // dot leaves an empty base, which isShortFileName refuses.
  name = name.substr(0, name.find('.'));
  return std::string(name) + std::string(extension);
}

bool isShortFileName(std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return false;
  // A dot is no name character, so A.B.C fails on its extension B.C.
  return isNamePart(name.substr(0, dot), BaseLength) &&
         isNamePart(name.substr(dot + 1), ExtensionLength);
}

bool writeNamedFile(const std::string& name, std::string_view bytes) {
  return isShortFileName(name) &&
         platform::replaceFileBytes(platform::existingNameCase(name), bytes);
}

std::string existingFileName(const std::string& name) {
  if (!isShortFileName(name)) return {};
  const std::string onDisk = platform::existingNameCase(name);
  std::error_code error;
  // symlink_status looks at the link itself, so a link whose target is gone still counts as an
  // existing name.
  return std::filesystem::exists(std::filesystem::symlink_status(onDisk, error)) ? onDisk
                                                                                 : std::string();
}

bool readNamedFile(const std::string& name, std::string& bytes) {
  return isShortFileName(name) && platform::readPlainFile(platform::existingNameCase(name),
                                                          GameFileLargest, bytes) == FileRead::Read;
}

}  // namespace storage
