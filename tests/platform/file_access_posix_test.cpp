// The file primitives every reader and writer goes through: what they read,
// what they refuse, and that a refused write changes nothing anywhere. Pipes
// are held open at both ends by the tests, so nothing here can block.
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/file_access.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a temporary root of its own with the game folder as current directory, so that
// bare names land there. The file `outside` sits beside that folder, where a write that escapes
// through a link can be seen without being counted among the folder's entries.
class FileAccess : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quarnex-access-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so the pattern must be a writable
    // string and is only a usable path after the call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern;
    folder = root / "game";
    outside = root / "outside";
    fs::create_directories(folder);
    // The current directory belongs to the whole process, so the old one is kept for TearDown to
    // put back.
    previous = fs::current_path();
    fs::current_path(folder);
  }
  void TearDown() override {
    for (int fd : pipeEnds) ::close(fd);
    fs::current_path(previous);
    // The overloads taking an error_code keep a failed cleanup from throwing out of TearDown.
    std::error_code ignored;
    fs::permissions(folder, fs::perms::owner_all, ignored);
    fs::remove_all(root, ignored);
  }

  static void writeFile(const fs::path& name, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are in the file when
    // the helper returns.
    std::ofstream(name, std::ios::binary) << bytes;
  }
  static std::string fileBytes(const fs::path& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Counts every name in the folder, hidden ones included, so a temporary left behind by a write
  // shows up.
  std::size_t entriesInFolder() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
  }

  // A pipe under `name` with "x " waiting in it; the test holds both ends.
  void makePipe(const char* name) {
    ASSERT_EQ(mkfifo(name, 0600), 0);
    // Opening for both reading and writing means the open waits for no partner, and O_NONBLOCK
    // makes a read of an empty pipe fail instead of hang. The descriptor stays open until TearDown
    // because a pipe loses its waiting bytes once nobody holds it.
    const int fd = ::open(name, O_RDWR | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "x ", 2), 2);
    pipeEnds.push_back(fd);
  }
  bool pipeStillHoldsItsBytes() const {
    char left[4];
    // This takes the bytes out, so it can be asked only once for each pipe. A drained pipe gives
    // -1; one that had "new" written into it would fill the buffer and give 4.
    return ::read(pipeEnds.back(), left, sizeof left) == 2;
  }

  // The kinds of entry a name can stand for.
  void make(const std::string& kind, const char* name) {
    // A kind that matches none of these tests, such as "none", creates nothing, which is how the
    // tables ask for a missing file.
    if (kind == "plain") writeFile(name, "old");
    if (kind == "read-only") {
      writeFile(name, "old");
      // Permissions are dropped only after the bytes are written, since the file could not be
      // opened for writing afterwards.
      fs::permissions(name, fs::perms(0444));
    }
    if (kind == "folder") fs::create_directory(name);
    if (kind == "pipe") makePipe(name);
    if (kind == "link outside") {
      writeFile(outside, "outside");
      fs::create_symlink(outside, name);
    }
    // The target is not created here, so the link dangles only if `outside` does not exist; the
    // callers remove it first.
    if (kind == "dangling link outside") fs::create_symlink(outside, name);
    if (kind == "link inside") {
      writeFile("target", "old");
      fs::create_symlink("target", name);
    }
    if (kind == "link to /dev/zero") fs::create_symlink("/dev/zero", name);
    if (kind == "sparse 2 GiB") {
      writeFile(name, "");
      // Sets the length to 2147483648 bytes, one more than a signed 32-bit number can hold,
      // without writing them. The ull suffix keeps the shift itself from overflowing an int.
      fs::resize_file(name, 2ull << 30);
    }
  }

  fs::path root, folder, outside, previous;
  std::vector<int> pipeEnds;
};

TEST_F(FileAccess, ReadsOnlyPlainFilesNoLargerThanTheirFormat) {
  const struct {
    const char* kind;
    FileRead expected;
  } cases[] = {
      {"none", FileRead::Missing},
      {"plain", FileRead::Read},
      {"read-only", FileRead::Read},
      {"link inside", FileRead::Read},  // reading through a link writes nothing
      {"folder", FileRead::Refused},
      {"pipe", FileRead::Refused},
      {"link to /dev/zero", FileRead::Refused},
      {"sparse 2 GiB", FileRead::Refused},
      {"dangling link outside", FileRead::Missing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // The name comes from the position in the table (F0, F1 and so on), so cases do not meet each
    // other's files. This needs `c` to be a reference into the array, not a copy.
    const std::string name = std::string("F") + std::to_string(&c - cases);
    make(c.kind, name.c_str());
    // Filled beforehand to prove that a read which fails does not hand the caller the old
    // contents.
    std::string bytes = "left over";
    EXPECT_EQ(platform::readPlainFile(name, 100, bytes), c.expected);
    EXPECT_EQ(bytes, c.expected == FileRead::Read ? "old" : "");
    if (std::string(c.kind) == "pipe") {
      EXPECT_TRUE(pipeStillHoldsItsBytes());
    }
  }
}

TEST_F(FileAccess, AFileOfExactlyTheLargestSizeIsRead) {
  // The limit is inclusive: 100 bytes pass and 101 are refused.
  writeFile("F", std::string(100, 'a'));
  std::string bytes;
  EXPECT_EQ(platform::readPlainFile("F", 100, bytes), FileRead::Read);
  EXPECT_EQ(bytes.size(), 100u);
  writeFile("F", std::string(101, 'a'));
  EXPECT_EQ(platform::readPlainFile("F", 100, bytes), FileRead::Refused);
}

// Nothing that is not the player's own writable plain file is replaced, and a
// refused write leaves everything, inside the folder and outside, as it was.
TEST_F(FileAccess, ReplacesOnlyWritablePlainFiles) {
  const struct {
    const char* kind;
    bool replaced;
  } cases[] = {
      {"none", true},         {"plain", true},
      {"read-only", false},   {"folder", false},
      {"pipe", false},        {"link outside", false},
      {"link inside", false}, {"dangling link outside", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    std::error_code ignored;
    // The "link outside" case creates this file, and the later dangling link needs it gone.
    fs::remove(outside, ignored);
    const std::string name = std::string("F") + std::to_string(&c - cases);
    make(c.kind, name.c_str());
    // Counted after the entry is made, so only what the replacement itself adds can change the
    // number. The comparison below adds 1 for "none" alone, where a new file is expected.
    const std::size_t entries = entriesInFolder();
    EXPECT_EQ(platform::replaceFileBytes(name, "new"), c.replaced);
    EXPECT_EQ(entriesInFolder(), entries + (std::string(c.kind) == "none"));  // no temporary
    // Looks at the name itself without following a link, so a link that was replaced by a plain
    // file is noticed.
    const fs::file_status status = fs::symlink_status(name);
    if (c.replaced) {
      EXPECT_EQ(fileBytes(name), "new");
    } else if (std::string(c.kind) == "read-only") {
      EXPECT_EQ(fileBytes(name), "old");
      EXPECT_EQ(status.permissions(), fs::perms(0444));
    } else if (std::string(c.kind) == "pipe") {
      EXPECT_TRUE(pipeStillHoldsItsBytes());
    } else if (std::string(c.kind) == "link inside") {
      EXPECT_EQ(fileBytes("target"), "old");
    }
    if (std::string(c.kind) == "link outside") {
      EXPECT_EQ(fileBytes(outside), "outside");
    }
    if (std::string(c.kind) == "dangling link outside") {
      EXPECT_FALSE(fs::exists(outside));
    }
    if (std::string(c.kind).find("link") != std::string::npos) {
      EXPECT_TRUE(fs::is_symlink(status));
    }
  }
}

TEST_F(FileAccess, ANewFileTakesTheUsualPermissionsAndAReplacedOneKeepsItsOwn) {
  // The usual mode depends on the process's mask, so it is fixed here: 0666 without 022 gives
  // 0644.
  const mode_t mask = ::umask(022);
  ASSERT_TRUE(platform::replaceFileBytes("NEW", "x"));
  EXPECT_EQ(fs::status("NEW").permissions(), fs::perms(0644));
  writeFile("OLD", "x");
  // An unusual mode on purpose: 0604 is not what the mask would give a new file, so it can only
  // come from the file being replaced.
  fs::permissions("OLD", fs::perms(0604));
  ASSERT_TRUE(platform::replaceFileBytes("OLD", "y"));
  EXPECT_EQ(fs::status("OLD").permissions(), fs::perms(0604));
  ::umask(mask);
}

TEST_F(FileAccess, RecordsAreOpenedOnlyOnPlainFilesAndNeverThroughALink) {
  const struct {
    const char* kind;
    bool readable, writable;
  } cases[] = {
      {"none", true, true},
      {"plain", true, true},
      {"read-only", true, false},  // viewed, never written
      {"sparse 2 GiB", true, true},
      {"folder", false, false},
      {"pipe", false, false},
      {"link outside", false, false},
      {"dangling link outside", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    std::error_code ignored;
    fs::remove(outside, ignored);
    const std::string name = std::string("H") + std::to_string(&c - cases);
    make(c.kind, name.c_str());
    // The reading call comes first and may create the file, so in the "none" case the writing call
    // already finds one. With false as second argument, as at the end of the test, a missing file
    // stays missing.
    EXPECT_EQ(platform::openRecordsForReading(name, true).isOpen(), c.readable);
    EXPECT_EQ(platform::openRecordsForWriting(name).isOpen(), c.writable);
    if (std::string(c.kind) == "none") {  // created by the read
      EXPECT_EQ(fileBytes(name), "");
    }
    if (std::string(c.kind) == "dangling link outside") {
      EXPECT_FALSE(fs::exists(outside));
    }
    if (std::string(c.kind) == "link outside") {
      EXPECT_EQ(fileBytes(outside), "outside");
    }
    if (std::string(c.kind) == "pipe") {
      EXPECT_TRUE(pipeStillHoldsItsBytes());
    }
  }
  EXPECT_FALSE(platform::openRecordsForReading("MISSING", false).isOpen());
  EXPECT_FALSE(fs::exists("MISSING"));
}

TEST_F(FileAccess, RecordsAreReadAndWrittenInPlace) {
  writeFile("H", "abcdef");
  const RecordFile file = platform::openRecordsForWriting("H");
  ASSERT_TRUE(file.isOpen());
  std::array<char, 4> bytes{};
  // Starts two bytes before the end of the six, so half the buffer comes from the file and half is
  // zero filled.
  ASSERT_TRUE(file.readAt(4, bytes));
  EXPECT_EQ(std::string(bytes.data(), 4), std::string("ef\0\0", 4));  // past the end: zero
  ASSERT_TRUE(file.writeAt(2, std::array<char, 2>{'X', 'Y'}));
  // Begins two bytes past the end. The gap at 6 and 7 must read as zeros, and the file grows to 10
  // bytes.
  ASSERT_TRUE(file.writeAt(8, std::array<char, 2>{'Z', 'Z'}));
  EXPECT_EQ(fileBytes("H"), std::string("abXYef\0\0ZZ", 10));
}

// A disk that fills up while a record is added (here: a file size limit)
// takes nothing half-written into the file.
TEST_F(FileAccess, ARecordThatCannotBeWrittenWholeLeavesTheFileAsItWas) {
  writeFile("H", std::string(30, 'r'));
  struct rlimit old {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  struct rlimit small = old;
  // The record would cover bytes 34 to 67, but only 34 to 39 fit under the limit. A write that
  // stops there has already lengthened the file, so it has to be cut back to 30 bytes.
  small.rlim_cur = 40;
  // By default this signal ends the process; ignored, it lets the write fail with an error
  // instead.
  auto previousHandler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool written = true;
  {
    const RecordFile file = platform::openRecordsForWriting("H");
    written = file.isOpen() && file.writeAt(34, std::array<char, 34>{});
  }
  // The limit and the handler are put back before anything is checked, which is why the result
  // waits in `written`. Test output sent to a file would fall under the same limit.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(fileBytes("H"), std::string(30, 'r'));
}

TEST_F(FileAccess, ARecordOfAHugeSparseFileIsReadAndWrittenAlone) {
  make("sparse 2 GiB", "H");
  const RecordFile file = platform::openRecordsForWriting("H");
  ASSERT_TRUE(file.isOpen());
  ASSERT_TRUE(file.writeAt(68, std::array<char, 3>{'a', 'b', 'c'}));
  std::array<char, 3> back{};
  ASSERT_TRUE(file.readAt(68, back));
  EXPECT_EQ(std::string(back.data(), 3), "abc");
  // The record lies far inside the file, so writing it must neither lengthen nor shorten it.
  EXPECT_EQ(fs::file_size("H"), 2ull << 30);
}

}  // namespace
