// QUARNEX.PRF: the line the dialog's Save writes, what start-up reads back
// (and when it falls back to the defaults), and that a failed save never
// costs the player the file already there.
#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <tuple>

#include "storage/preferences.h"
#include "storage/text_values.h"
#include "tests/storage/prefs_fixture.h"

namespace {

using StoragePrefsFile = StorageFolderTest;

auto fields(const Preferences& p) {
  return std::tuple(p.showShuffling, p.askSaveChange, p.undoEnabled, p.shuffleAmount);
}

TEST_F(StoragePrefsFile, TheDefaultsAreTheFortySevenByteLine) {
  const std::string expected = " 1" + std::string(12, ' ') + " 1" + std::string(12, ' ') + " 1" +
                               std::string(12, ' ') + " 2 \r\n";
  ASSERT_EQ(expected.size(), 47u);
  EXPECT_EQ(storage::preferencesText(Preferences{}), expected);
  ASSERT_TRUE(storage::savePreferences(Preferences{}));
  EXPECT_EQ(fileBytes(PreferencesFileName), expected);
}

TEST_F(StoragePrefsFile, EverySavedSettingReadsBack) {
  const Preferences cases[] = {{0, 0, 0, 1}, {1, 0, 1, 3}, {0, 1, 0, 2}, {1, 1, 1, 2}};
  for (const Preferences& saved : cases) {
    ASSERT_TRUE(storage::savePreferences(saved));
    const std::string line = fileBytes(PreferencesFileName);
    EXPECT_EQ(line.size(), 47u);
    EXPECT_EQ(line.substr(14, 2), " " + std::to_string(saved.askSaveChange));
    EXPECT_EQ(line.substr(42, 2), " " + std::to_string(saved.shuffleAmount));
    storage::resetPreferences();
    storage::loadPreferences();
    EXPECT_EQ(fields(preferencesState.preferences), fields(saved));
  }
}

struct ReadCase {
  const char* contents;  // nullptr: no file at all
  Preferences expected;
};

TEST_F(StoragePrefsFile, ReadsFourNumbersOrKeepsTheDefaults) {
  const Preferences defaults{};
  const ReadCase cases[] = {
      {nullptr, defaults},
      {"", defaults},
      {"0 0 0\r\n", defaults},  // three read, all four take the defaults
      {"0,0,0,1", {0, 0, 0, 1}},
      {"0\r\n1\r\n0\r\n3\r\n", {0, 1, 0, 3}},
      {"  1 , 0 ,1, 3 and more", {1, 0, 1, 3}},
      {" 0  0  0  1  9  9\r\n", {0, 0, 0, 1}},  // anything after the four is ignored
      {"0 0 0 x", defaults},
      {"0 0 0 1.5", defaults},
      {"0 0 0 40000", defaults},  // outside 16 bits
      // Values the dialog could not show: the file counts as bad.
      {"2 0 0 1", defaults},
      {"0 -1 0 1", defaults},
      {"0 0 0 0", defaults},
      {"0 0 0 4", defaults},
  };
  for (const ReadCase& c : cases) {
    std::filesystem::remove(PreferencesFileName);
    if (c.contents) writeFile(PreferencesFileName, c.contents);
    preferencesState.preferences = {0, 1, 1, 3};  // what was in use is not kept either
    storage::loadPreferences();
    EXPECT_EQ(fields(preferencesState.preferences), fields(c.expected))
        << (c.contents ? c.contents : "(none)");
  }
}

TEST_F(StoragePrefsFile, AnUnreadableFileGivesTheDefaults) {
  std::filesystem::create_directory(PreferencesFileName);
  preferencesState.preferences = {0, 0, 0, 3};
  storage::loadPreferences();
  EXPECT_EQ(fields(preferencesState.preferences), fields(Preferences{}));
}

#ifndef _WIN32  // POSIX only: pipes, devices, file size limits, modes and signals
// Held open at both ends by the test, so a read could not block.
TEST_F(StoragePrefsFile, APipeUnderTheNameIsNeverRead) {
  ASSERT_EQ(mkfifo(PreferencesFileName, 0600), 0);
  const int fd = ::open(PreferencesFileName, O_RDWR | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "x ", 2), 2);
  preferencesState.preferences = {0, 0, 0, 3};
  storage::loadPreferences();
  EXPECT_EQ(fields(preferencesState.preferences), fields(Preferences{}));
  char left[4];
  EXPECT_EQ(::read(fd, left, sizeof left), 2);
  ::close(fd);
}
#endif

TEST_F(StoragePrefsFile, TextValuesHaveTheirSignAndTrailingSpace) {
  EXPECT_EQ(storage::textValue(8), " 8 ");
  EXPECT_EQ(storage::textValue(-1), "-1 ");
  EXPECT_EQ(storage::textValue(-32768), "-32768 ");
  EXPECT_EQ(storage::textValue(0), " 0 ");
}

#ifndef _WIN32  // POSIX only: pipes, devices, file size limits, modes and signals
// A write that the file system stops halfway (here: a file size limit) must
// leave the old file whole and no temporary behind.
TEST_F(StoragePrefsFile, AFailedSaveKeepsTheOldFile) {
  writeFile(PreferencesFileName, "0 0 0 1\r\n");
  const std::size_t filesBefore = fileCount();
  struct rlimit old {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  struct rlimit small = old;
  small.rlim_cur = 20;
  auto previousHandler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool saved = storage::savePreferences(Preferences{});
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(saved);
  EXPECT_EQ(fileBytes(PreferencesFileName), "0 0 0 1\r\n");
  EXPECT_EQ(fileCount(), filesBefore);
}
#endif

#ifndef _WIN32  // POSIX only: pipes, devices, file size limits, modes and signals
TEST_F(StoragePrefsFile, ASaveReplacesTheFileAndKeepsItsPermissions) {
  writeFile(PreferencesFileName, "0 0 0 1\r\n");
  std::filesystem::permissions(PreferencesFileName, std::filesystem::perms(0640));
  ASSERT_TRUE(storage::savePreferences({1, 0, 1, 3}));
  EXPECT_EQ(std::filesystem::status(PreferencesFileName).permissions(),
            std::filesystem::perms(0640));
  EXPECT_EQ(fileCount(), 1u);
  storage::loadPreferences();
  EXPECT_EQ(fields(preferencesState.preferences), fields(Preferences{1, 0, 1, 3}));
}
#endif

}  // namespace
