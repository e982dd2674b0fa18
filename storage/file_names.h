// Names of the game and board files as they go to disk: the typed name cut
// to the short form, and the test that keeps it inside the current folder.
#pragma once

#include <string>
#include <string_view>

namespace storage {

// At most 8 characters, cut at the first dot, with the extension (".XGM" or
// ".XBD") appended; letters keep their case.
std::string normalizeFileName(std::string_view name, std::string_view extension);

// A short name in the current folder: a base of 1 to 8 characters and a dot
// with an extension of 1 to 3, each made of the characters a short file
// name may hold. No separator, drive, dot-name, space or control character
// can pass, so the name never reaches another folder.
bool isShortFileName(std::string_view name);

// The file operations of the game and board files go through these, so no
// name that is not plain ever reaches the file system. The name means the
// folder's file of that name whatever its case (platform/name_case.h). The
// write replaces the file only once all of it is written; the read takes a
// plain file of at most GameFileLargest bytes whole, and false means
// nothing usable.
bool writeNamedFile(const std::string& name, std::string_view bytes);
// The name on disk of the folder's file that `name` means, or empty when
// there is none.
std::string existingFileName(const std::string& name);
bool readNamedFile(const std::string& name, std::string& bytes);

}  // namespace storage
