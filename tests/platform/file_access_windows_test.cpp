// The file primitives on Windows: only disk files are read (no folder, no
// console or other device), the safe write replaces a file whole and leaves
// no temporary, a read-only file is never replaced, records are read and
// written in place, and a name in UTF-8 reaches the disk as the same name.
#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/file_access.h"

namespace fs = std::filesystem;

namespace {

// Each test works in a new temporary folder made the current directory, so bare names land in it
// and entryCount sees whatever the file code leaves there.
class FileAccessWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quarnex-access-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    previous = fs::current_path();
    fs::current_path(folder);
  }
  void TearDown() override {
    // Windows does not delete a folder that is a process's current directory, so the test steps
    // out first.
    fs::current_path(previous);
    std::error_code ignored;
    // A read-only file cannot be deleted on Windows, so write permission is given back to every
    // entry before the folder is removed.
    for (const auto& entry : fs::directory_iterator(folder, ignored))
      fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add, ignored);
    fs::remove_all(folder, ignored);
  }
  static void write(const fs::path& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  static std::string contents(const fs::path& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static std::size_t entryCount() {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator("."), {}));
  }
  fs::path folder, previous;
};

TEST_F(FileAccessWindows, ReadsOnlyDiskFilesNoLargerThanTheirFormat) {
  write("GAME.XGM", "12345");
  fs::create_directory("FOLDER.XGM");
  struct Case {
    const char* name;
    std::size_t largest;
    FileRead result;
  };
  // The file has five bytes, so a limit of 5 reads it and 4 refuses it. NUL and CON name devices
  // whatever the current folder is, and must be refused, not reported missing. A path through a
  // folder that does not exist counts as missing.
  const Case cases[] = {
      {"GAME.XGM", 5, FileRead::Read},
      {"GAME.XGM", 4, FileRead::Refused},
      {"MISSING.XGM", 5, FileRead::Missing},
      {"FOLDER.XGM", 5, FileRead::Refused},
      {"NUL", 5, FileRead::Refused},
      {"CON", 5, FileRead::Refused},
      {"NOFOLDER\\X.XGM", 5, FileRead::Missing},
  };
  for (const Case& c : cases) {
    std::string bytes;
    EXPECT_EQ(platform::readPlainFile(c.name, c.largest, bytes), c.result) << c.name;
    EXPECT_EQ(bytes, c.result == FileRead::Read ? "12345" : "") << c.name;
  }
}

TEST_F(FileAccessWindows, AReplacementIsWholeAndLeavesNoTemporary) {
  ASSERT_TRUE(platform::replaceFileBytes("NEW.XGM", "first"));
  EXPECT_EQ(contents("NEW.XGM"), "first");
  // Longer than the first contents, 14 bytes after 5, over a file that now exists, which takes the
  // replacing path rather than the creating one.
  ASSERT_TRUE(platform::replaceFileBytes("NEW.XGM", "second, longer"));
  EXPECT_EQ(contents("NEW.XGM"), "second, longer");
  ASSERT_TRUE(platform::replaceFileBytes("NEW.XGM", ""));
  EXPECT_EQ(contents("NEW.XGM"), "");
  EXPECT_EQ(entryCount(), 1u);
}

TEST_F(FileAccessWindows, WhatIsNoWritableDiskFileIsNeverReplaced) {
  write("KEPT.XGM", "kept");
  // Taking the owner's write permission away sets the read-only attribute.
  fs::permissions("KEPT.XGM", fs::perms::owner_write, fs::perm_options::remove);
  fs::create_directory("FOLDER.XGM");
  for (const char* name : {"KEPT.XGM", "FOLDER.XGM", "NUL", "CON"}) {
    EXPECT_FALSE(platform::replaceFileBytes(name, "new")) << name;
    EXPECT_FALSE(platform::openRecordsForWriting(name).isOpen()) << name;
    // Removal is tried last, so the two refusals before it are tested on an entry that is still
    // there.
    EXPECT_FALSE(platform::removePlainFile(name)) << name;
  }
  EXPECT_EQ(contents("KEPT.XGM"), "kept");
  EXPECT_TRUE(fs::is_directory("FOLDER.XGM"));
  // Only the file and the folder made above: no temporary, and no disk file named after a device.
  EXPECT_EQ(entryCount(), 2u);
}

TEST_F(FileAccessWindows, APlainFileIsRemovedAndAMissingOneIsNot) {
  write("OLD.XGM", "old");
  EXPECT_TRUE(platform::removePlainFile("OLD.XGM"));
  EXPECT_FALSE(fs::exists("OLD.XGM"));
  EXPECT_FALSE(platform::removePlainFile("OLD.XGM"));
}

TEST_F(FileAccessWindows, RecordsAreReadAndWrittenInPlace) {
  RecordFile file = platform::openRecordsForReading("QUARNEX.HIS", true);
  ASSERT_TRUE(file.isOpen());
  // The new handle is opened before the assignment lets go of the reading one, so for a moment
  // both are open and the file must have been opened with sharing that allows it.
  file = platform::openRecordsForWriting("QUARNEX.HIS");
  ASSERT_TRUE(file.isOpen());
  // Written into a file just created, this leaves bytes 0 to 3 as zeros and makes the length 6.
  // The next write fills byte 1 inside that gap and must not change the length.
  ASSERT_TRUE(file.writeAt(4, std::array<char, 2>{'X', 'Y'}));
  ASSERT_TRUE(file.writeAt(1, std::array<char, 1>{'A'}));
  std::array<char, 8> back{};
  ASSERT_TRUE(file.readAt(0, back));  // past the end reads as zero bytes
  EXPECT_EQ(std::string(back.data(), back.size()), std::string("\0A\0\0XY\0\0", 8));
  // Assigning an empty RecordFile lets go of the handle before the file is read by other means. It
  // has six bytes, so reading eight did not lengthen it.
  file = RecordFile{};
  EXPECT_EQ(contents("QUARNEX.HIS"), std::string("\0A\0\0XY", 6));
  EXPECT_FALSE(platform::openRecordsForReading("MISSING.HIS", false).isOpen());
  EXPECT_FALSE(fs::exists("MISSING.HIS"));
}

// A player's folder under a name outside ASCII: the UTF-8 path the game
// holds is the folder's own name at the API.
TEST_F(FileAccessWindows, AUtf8PathIsTheSameNameOnDisk) {
  const std::string folderName = "Zo\xC3\xAB";  // "Zoë"
  // Made through the wide name, so the test does not depend on the conversion it checks. Were the
  // bytes C3 AB taken as code page 1252, they would name a folder "ZoÃ«", which does not exist,
  // and the write would fail.
  fs::create_directory(fs::path(L"Zo\u00EB"));
  const std::string game = folderName + "\\GAME.XGM";
  ASSERT_TRUE(platform::replaceFileBytes(game, "in Zo\xC3\xAB"));
  EXPECT_EQ(contents(fs::path(L"Zo\u00EB\\GAME.XGM")), "in Zo\xC3\xAB");
  std::string bytes;
  EXPECT_EQ(platform::readPlainFile(game, 100, bytes), FileRead::Read);
  EXPECT_EQ(bytes, "in Zo\xC3\xAB");
}

}  // namespace
