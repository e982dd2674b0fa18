// The handle-checked opens, bounded reads, record access and safe
// replacement behind every file the game reads or writes, on Windows. Every
// check is made on the opened handle: only a disk file is taken (no
// console, pipe, device or folder), and where the game writes, the name is
// opened without following a reparse point (a link or junction), and one
// found is refused. Paths are UTF-16 at the API.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <utility>

#include "platform/file_access.h"
#include "platform/host.h"
#include "platform/windows_text.h"

namespace platform {

namespace {

// Others may read, write, rename or remove the file while the game holds it
// open, as on a POSIX system.
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

struct Opened {
  HANDLE handle = INVALID_HANDLE_VALUE;
  explicit Opened(HANDLE opened) : handle(opened) {}
  Opened(const Opened&) = delete;
  Opened& operator=(const Opened&) = delete;
  ~Opened() {
    if (isOpen()) CloseHandle(handle);
  }
  bool isOpen() const { return handle != INVALID_HANDLE_VALUE; }
  HANDLE release() { return std::exchange(handle, INVALID_HANDLE_VALUE); }
};

HANDLE openName(const std::string& path, DWORD access, DWORD disposition, DWORD flags) {
  return CreateFileW(wideText(path).c_str(), access, ShareAll, nullptr, disposition,
                     FILE_ATTRIBUTE_NORMAL | flags, nullptr);
}

bool isMissing(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// A disk file, not a folder, and no reparse point when `reparseRefused`.
bool isPlainFile(HANDLE file, bool reparseRefused, BY_HANDLE_FILE_INFORMATION& info) {
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info)) return false;
  const DWORD refused = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE |
                        (reparseRefused ? FILE_ATTRIBUTE_REPARSE_POINT : 0);
  return (info.dwFileAttributes & refused) == 0;
}

bool isPlainFile(HANDLE file, bool reparseRefused) {
  BY_HANDLE_FILE_INFORMATION info{};
  return isPlainFile(file, reparseRefused, info);
}

// The player's protection: the read-only attribute.
bool isWriteProtected(const BY_HANDLE_FILE_INFORMATION& info) {
  return (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
}

std::uint64_t sizeOf(const BY_HANDLE_FILE_INFORMATION& info) {
  return (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
}

OVERLAPPED at(std::int64_t offset) {
  OVERLAPPED where{};
  where.Offset = static_cast<DWORD>(offset);
  where.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(offset) >> 32);
  return where;
}

// One call moves at most this much, so a DWORD always holds the count.
constexpr std::size_t LargestTransfer = 1 << 20;

bool writeAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    const auto size = static_cast<DWORD>(std::min(bytes.size(), LargestTransfer));
    if (!WriteFile(file, bytes.data(), size, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

bool readUpTo(HANDLE file, std::size_t largest, std::string& bytes) {
  char chunk[4096];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file, chunk, sizeof chunk, &got, nullptr)) return false;
    if (got == 0) return true;
    bytes.append(chunk, got);
    // A file that grows while it is read is still held to its largest size.
    if (bytes.size() > largest) return false;
  }
}

// False when there is a file under the name that must not be replaced.
bool mayReplace(const std::string& name) {
  Opened old(openName(name, FILE_READ_ATTRIBUTES, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT));
  if (!old.isOpen()) return isMissing(GetLastError());
  BY_HANDLE_FILE_INFORMATION info{};
  return isPlainFile(old.handle, true, info) && !isWriteProtected(info);
}

// A new file beside `name` that no other file had the name of.
HANDLE createTemporary(const std::string& name, std::string& temporary) {
  static std::atomic<unsigned> made{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = name + ".~" + std::to_string(GetCurrentProcessId()) + "-" +
                std::to_string(made.fetch_add(1));
    HANDLE file = openName(temporary, GENERIC_WRITE, CREATE_NEW, 0);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

RecordFile recordsOf(Opened& file) {
  return RecordFile{reinterpret_cast<RecordFile::Handle>(file.release())};
}

HANDLE handleOf(RecordFile::Handle handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

FileRead readPlainFile(const std::string& path, std::size_t largest, std::string& bytes) {
  bytes.clear();
  Opened file(openName(path, GENERIC_READ, OPEN_EXISTING, 0));
  if (!file.isOpen()) return isMissing(GetLastError()) ? FileRead::Missing : FileRead::Refused;
  BY_HANDLE_FILE_INFORMATION info{};
  if (!isPlainFile(file.handle, false, info) || sizeOf(info) > largest) return FileRead::Refused;
  if (!readUpTo(file.handle, largest, bytes)) {
    bytes.clear();
    return FileRead::Refused;
  }
  return FileRead::Read;
}

}  // namespace platform

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    if (isOpen()) CloseHandle(platform::handleOf(handle_));
    handle_ = std::exchange(other.handle_, Closed);
  }
  return *this;
}

RecordFile::~RecordFile() {
  if (isOpen()) CloseHandle(platform::handleOf(handle_));
}

bool RecordFile::readAt(std::int64_t offset, std::span<char> bytes) const {
  std::fill(bytes.begin(), bytes.end(), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    OVERLAPPED where = platform::at(offset + static_cast<std::int64_t>(done));
    DWORD got = 0;
    const auto size = static_cast<DWORD>(std::min(bytes.size() - done, platform::LargestTransfer));
    if (!ReadFile(platform::handleOf(handle_), bytes.data() + done, size, &got, &where))
      return GetLastError() == ERROR_HANDLE_EOF;
    if (got == 0) return true;
    done += got;
  }
  return true;
}

bool RecordFile::writeAt(std::int64_t offset, std::span<const char> bytes) const {
  const HANDLE file = platform::handleOf(handle_);
  LARGE_INTEGER before{};
  if (!GetFileSizeEx(file, &before)) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    OVERLAPPED where = platform::at(offset + static_cast<std::int64_t>(done));
    DWORD written = 0;
    const auto size = static_cast<DWORD>(std::min(bytes.size() - done, platform::LargestTransfer));
    if (!WriteFile(file, bytes.data() + done, size, &written, &where) || written == 0) {
      // A full disk: the records that were there stay, nothing half-added.
      FILE_END_OF_FILE_INFO end{};
      end.EndOfFile = before;
      SetFileInformationByHandle(file, FileEndOfFileInfo, &end, sizeof end);
      return false;
    }
    done += written;
  }
  return host::filesChanged();
}

namespace platform {

RecordFile openRecordsForReading(const std::string& path, bool createMissing) {
  Opened file(openName(path, GENERIC_READ, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT));
  if (!file.isOpen() && isMissing(GetLastError()) && createMissing) {
    // A new file only, so one that appeared meanwhile is never taken over.
    file.handle = openName(path, GENERIC_READ | GENERIC_WRITE, CREATE_NEW, 0);
  }
  if (!file.isOpen() || !isPlainFile(file.handle, true)) return RecordFile{};
  return recordsOf(file);
}

RecordFile openRecordsForWriting(const std::string& path) {
  Opened file(
      openName(path, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS, FILE_FLAG_OPEN_REPARSE_POINT));
  BY_HANDLE_FILE_INFORMATION info{};
  if (!file.isOpen() || !isPlainFile(file.handle, true, info) || isWriteProtected(info))
    return RecordFile{};
  return recordsOf(file);
}

bool replaceFileBytes(const std::string& name, std::string_view bytes) {
  if (!mayReplace(name)) return false;
  std::string temporary;
  Opened file(createTemporary(name, temporary));
  if (!file.isOpen()) return false;
  const bool written = writeAll(file.handle, bytes) && FlushFileBuffers(file.handle);
  const bool closed = CloseHandle(file.release());
  if (written && closed &&
      MoveFileExW(wideText(temporary).c_str(), wideText(name).c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return host::filesChanged();
  DeleteFileW(wideText(temporary).c_str());
  return false;
}

bool removePlainFile(const std::string& name) {
  Opened file(
      openName(name, DELETE | FILE_READ_ATTRIBUTES, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT));
  if (!file.isOpen() || !isPlainFile(file.handle, true)) return false;
  // Removed through the handle that was checked, never by the name again.
  FILE_DISPOSITION_INFO disposition{};
  disposition.DeleteFile = TRUE;
  if (!SetFileInformationByHandle(file.handle, FileDispositionInfo, &disposition,
                                  sizeof disposition))
    return false;
  return CloseHandle(file.release()) && host::filesChanged();
}

}  // namespace platform
