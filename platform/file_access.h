// Opening, reading and writing the game's files. Every check is made on the
// opened descriptor, never on the name, so a name swapped between a check
// and an open cannot slip a pipe, a device, an endless file or a link past
// them. Nothing is opened blocking, nothing written is reached through a
// link, and a write replaces a file only once the new one is complete.
// Callers pass a plain path, in UTF-8; which directory entry a typed name
// means is decided before it gets here. file_access_posix.cpp and
// file_access_windows.cpp are the two systems' ways; on Windows a "plain
// file" is a disk file that is no reparse point where the game writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

enum class FileRead {
  Read,     // a plain file of at most the largest size, read whole
  Missing,  // nothing under the name
  Refused,  // not a plain file, too large, or a read that failed
};

namespace platform {

// The whole file when it is a plain file of at most `largest` bytes. A file
// larger than the largest its format can hold is refused unread: it cannot
// be a file the game would use, and reading it could run out of memory.
FileRead readPlainFile(const std::string& path, std::size_t largest, std::string& bytes);

}  // namespace platform

// A plain file opened for reading or writing at offsets; closed when the
// handle goes. Empty (not open) when the open was refused.
class RecordFile {
 public:
  // The system's own handle of the open file: a descriptor, or a HANDLE on
  // Windows, whose invalid value is the same -1.
  using Handle = std::intptr_t;
  static constexpr Handle Closed = -1;

  RecordFile() = default;
  explicit RecordFile(Handle handle) : handle_(handle) {}
  RecordFile(RecordFile&& other) noexcept : handle_(other.handle_) { other.handle_ = Closed; }
  RecordFile& operator=(RecordFile&& other) noexcept;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  ~RecordFile();

  bool isOpen() const { return handle_ != Closed; }
  // Fills `bytes` from `offset`; what lies past the end of the file reads
  // as zero bytes. False when the read fails.
  bool readAt(std::int64_t offset, std::span<char> bytes) const;
  // Writes all of `bytes` at `offset`, growing the file with zero bytes up
  // to it when needed. A write that fails halfway takes back what it added
  // past the old end of the file. A write the host cannot keep
  // (host::filesChanged) counts as failed.
  bool writeAt(std::int64_t offset, std::span<const char> bytes) const;

 private:
  Handle handle_ = Closed;
};

namespace platform {

// The file for reading; a missing one is created empty when `createMissing`
// says so. The final name is never followed when it is a link.
RecordFile openRecordsForReading(const std::string& path, bool createMissing);
// The file for writing, created when missing; refused when it is not a
// plain file, a link, or write-protected as replaceFileBytes says.
RecordFile openRecordsForWriting(const std::string& path);

// Writes `bytes` to a temporary file in the same directory, syncs it and
// renames it over `name` (on Windows: moves it over `name`, writing
// through). Refused, with nothing written, when `name` is a
// link, anything but a plain file, or write-protected: its permission bits
// refuse writing to the class (owner, group, others) this process falls in,
// so the player's protection holds even for a program that could override
// it, as root can. On
// any failure the old file is left as it was and the temporary is removed.
// The new file keeps the old one's permissions. A replacement the host
// cannot keep (host::filesChanged) counts as failed.
bool replaceFileBytes(const std::string& name, std::string_view bytes);

// Removes `name` when it is a plain file (never a link or a folder); false
// when nothing was removed or the host cannot keep the change.
bool removePlainFile(const std::string& name);

}  // namespace platform
