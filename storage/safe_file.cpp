// Replacing a file through a temporary and a rename, so that a full disk or
// a crash halfway through a write leaves either the old file or the new one,
// never a torn mix.
#include "storage/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/host.h"

namespace {

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The old file's permissions, or the usual ones for a new file.
void takeOldMode(int fd, const std::string& name) {
  struct stat old {};
  if (::stat(name.c_str(), &old) == 0) {
    ::fchmod(fd, old.st_mode & 07777);
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
}

}  // namespace

bool readFileBytes(const std::string& name, std::string& bytes) {
  bytes.clear();
  // Not blocking, so that a pipe is refused instead of waited on.
  int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  char chunk[4096];
  for (;;) {
    ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ::close(fd);
      return got == 0;
    }
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
}

bool openPlainFile(const std::string& name, std::ifstream& in) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(name, error)) return false;
  in.open(name, std::ios::binary);
  return in.is_open();
}

bool replaceFileBytes(const std::string& name, std::string_view bytes) {
  std::string temporary = name + ".XXXXXX";
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  takeOldMode(fd, name);
  bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
  bool closed = ::close(fd) == 0;
  if (written && closed && ::rename(temporary.c_str(), name.c_str()) == 0)
    return host::filesChanged();
  ::unlink(temporary.c_str());
  return false;
}
