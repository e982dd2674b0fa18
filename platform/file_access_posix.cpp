// The descriptor-checked opens, bounded reads, record access and safe
// replacement behind every file the game reads or writes, on POSIX systems.
#include "platform/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <utility>

#include "platform/host.h"

namespace platform {

namespace {

// Never blocks on a pipe or a device, never handed to a child program.
constexpr int OpenFlags = O_NONBLOCK | O_CLOEXEC;

struct Descriptor {
  int fd = -1;
  explicit Descriptor(int opened) : fd(opened) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  int release() { return std::exchange(fd, -1); }
};

bool isPlainFile(int fd, struct stat& info) {
  return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// The permission bit of the class this process falls in, as the system
// would check it for anyone but root.
bool isWriteProtected(const struct stat& info) {
  if (info.st_uid == ::geteuid()) return (info.st_mode & S_IWUSR) == 0;
  if (info.st_gid == ::getegid()) return (info.st_mode & S_IWGRP) == 0;
  return (info.st_mode & S_IWOTH) == 0;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool readUpTo(int fd, std::size_t largest, std::string& bytes) {
  char chunk[4096];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    bytes.append(chunk, static_cast<std::size_t>(got));
    // A file that grows while it is read is still held to its largest size.
    if (bytes.size() > largest) return false;
  }
}

// What a replacement must keep: nothing, for a new file, or the old file's
// mode. False when there is a file that must not be replaced.
bool mayReplace(const std::string& name, mode_t& mode, bool& existed) {
  Descriptor old(::open(name.c_str(), O_RDONLY | O_NOFOLLOW | OpenFlags));
  existed = old.fd >= 0;
  if (!existed) return errno == ENOENT;
  struct stat info {};
  if (!isPlainFile(old.fd, info) || isWriteProtected(info)) return false;
  mode = info.st_mode & 07777;
  return true;
}

mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

FileRead readPlainFile(const std::string& path, std::size_t largest, std::string& bytes) {
  bytes.clear();
  Descriptor file(::open(path.c_str(), O_RDONLY | OpenFlags));
  if (file.fd < 0) return errno == ENOENT ? FileRead::Missing : FileRead::Refused;
  struct stat info {};
  if (!isPlainFile(file.fd, info) || static_cast<std::size_t>(info.st_size) > largest)
    return FileRead::Refused;
  if (!readUpTo(file.fd, largest, bytes)) {
    bytes.clear();
    return FileRead::Refused;
  }
  return FileRead::Read;
}

}  // namespace platform

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    if (isOpen()) ::close(static_cast<int>(handle_));
    handle_ = std::exchange(other.handle_, Closed);
  }
  return *this;
}

RecordFile::~RecordFile() {
  if (isOpen()) ::close(static_cast<int>(handle_));
}

bool RecordFile::readAt(std::int64_t offset, std::span<char> bytes) const {
  const int fd = static_cast<int>(handle_);
  std::fill(bytes.begin(), bytes.end(), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::pread(fd, bytes.data() + done, bytes.size() - done,
                                static_cast<off_t>(offset) + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

bool RecordFile::writeAt(std::int64_t offset, std::span<const char> bytes) const {
  const int fd = static_cast<int>(handle_);
  struct stat before {};
  if (::fstat(fd, &before) != 0) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                                     static_cast<off_t>(offset) + static_cast<off_t>(done));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A full disk: the records that were there stay, nothing half-added.
      if (static_cast<off_t>(offset) + static_cast<off_t>(done) > before.st_size &&
          ::ftruncate(fd, before.st_size) != 0) {
        // Nothing more can be done; the write has failed either way.
      }
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  return host::filesChanged();
}

namespace platform {

RecordFile openRecordsForReading(const std::string& path, bool createMissing) {
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | OpenFlags));
  if (file.fd < 0 && errno == ENOENT && createMissing) {
    // Exclusive, so a link that appeared meanwhile is refused, not followed.
    file.fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | OpenFlags, 0666);
  }
  struct stat info {};
  if (file.fd < 0 || !isPlainFile(file.fd, info)) return RecordFile{};
  return RecordFile{file.release()};
}

RecordFile openRecordsForWriting(const std::string& path) {
  Descriptor file(::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | OpenFlags, 0666));
  struct stat info {};
  if (file.fd < 0 || !isPlainFile(file.fd, info) || isWriteProtected(info)) return RecordFile{};
  return RecordFile{file.release()};
}

bool replaceFileBytes(const std::string& name, std::string_view bytes) {
  mode_t mode = 0;
  bool existed = false;
  if (!mayReplace(name, mode, existed)) return false;
  if (!existed) mode = newFileMode();
  std::string temporary = name + ".XXXXXX";
  Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
  if (file.fd < 0) return false;
  const bool written =
      ::fchmod(file.fd, mode) == 0 && writeAll(file.fd, bytes) && ::fsync(file.fd) == 0;
  const bool closed = ::close(file.release()) == 0;
  if (written && closed && ::rename(temporary.c_str(), name.c_str()) == 0)
    return host::filesChanged();
  ::unlink(temporary.c_str());
  return false;
}

bool removePlainFile(const std::string& name) {
  struct stat info {};
  if (::lstat(name.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  return ::unlink(name.c_str()) == 0 && host::filesChanged();
}

}  // namespace platform
