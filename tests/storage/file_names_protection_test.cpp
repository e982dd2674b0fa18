// The player's protections and odd files under the game's own names: a
// read-only game, board or preference file is never replaced, the best
// results can be viewed from a file that may only be read, a huge sparse
// QUARNEX.HIS is read and written one record at a time, and nothing is ever
// created through a link to a place outside the folder.
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "core/board.h"
#include "core/builtin_boards.h"
#include "filing/board_files.h"
#include "filing/high_scores.h"
#include "filing/preferences_dialog.h"
#include "platform/file_access.h"
#include "platform/sound_queue.h"
#include "tests/storage/files_fixture.h"

namespace fs = std::filesystem;

namespace {

using StorageProtection = FilesTest;

void setUpGame() {
  core::loadBuiltInBoard(5);
  puzzle.gridKind = puzzle.targetBoard[1][InfoColumn];
  core::buildHandleList(puzzle);
  core::copyTargetIntoBoard(puzzle);
  puzzle.gameState.boardNumber = 5;
  puzzle.gameState.modified = true;
}

std::string recordBytes(const ScoreRecord& record) {
  const auto bytes = storage::encodeScoreRecord(record);
  return {bytes.begin(), bytes.end()};
}

// The record of `board` as the file holds it.
std::string storedRecord(int board) {
  const RecordFile file = platform::openRecordsForReading(HighScoreFileName, false);
  std::array<char, ScoreRecordSize> bytes{};
  if (!file.isOpen() || !file.readAt((board - 1) * ScoreRecordSize, bytes)) return "unreadable";
  return {bytes.begin(), bytes.end()};
}

bool errorToneSounded() {
  const auto tones = platform::takeSoundLog();
  return !tones.empty() && tones[0].frequency > 0.0;
}

TEST_F(StorageProtection, AReadOnlyGameOrBoardIsNotReplaced) {
  const struct {
    const char* file;
    const char* name;
    bool (*save)(const std::string&);
  } cases[] = {{"OLD.XGM", "OLD", filing::saveGame}, {"OLD.XBD", "OLD", filing::saveBoard}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    resetStorage();
    writeFile(c.file, "the player's own");
    fs::permissions(c.file, fs::perms(0444));
    setUpGame();
    EXPECT_FALSE(runWith("", [&] { c.save(c.name); }));  // the run ends while the message waits
    EXPECT_TRUE(screenShows("Can't save."));
    EXPECT_EQ(fileBytes(c.file), "the player's own");
    EXPECT_EQ(fs::status(c.file).permissions(), fs::perms(0444));
    EXPECT_TRUE(puzzle.gameState.modified);
  }
  EXPECT_EQ(fileCount(), 2u);  // no temporary left behind
}

TEST_F(StorageProtection, AReadOnlyPreferenceFileIsNotReplaced) {
  writeFile(PreferencesFileName, "0 0 0 1\r\n");
  fs::permissions(PreferencesFileName, fs::perms(0444));
  scripted::scriptedLoad("key s\n");  // the run ends while the message waits
  EXPECT_THROW(filing::preferencesDialog(), ProgramEnd);
  EXPECT_TRUE(screenShows("Can't save preferences."));
  EXPECT_EQ(fileBytes(PreferencesFileName), "0 0 0 1\r\n");
  EXPECT_EQ(fileCount(), 1u);
}

// The records of a file the player may only read are shown; only writing one
// fails, with the error tone, and the file stays as it was.
TEST_F(StorageProtection, AReadOnlyHighScoreFileIsViewedButNotWritten) {
  const std::string file = std::string(4 * ScoreRecordSize, '\0') + recordBytes({40, 75, "Ann"});
  writeFile(HighScoreFileName, file);
  fs::permissions(HighScoreFileName, fs::perms(0444));
  puzzle.gameState.boardNumber = 5;
  scripted::scriptedLoad("key Enter\n");
  filing::showHighScore();
  EXPECT_EQ(scripted::scriptedCommandsLeft(), 0u);  // the dialog, not a message, took the key
  EXPECT_EQ(std::tuple(scoreRecord.moves, scoreRecord.seconds), std::tuple(40, 75));
  EXPECT_FALSE(screenShows("Can't load high score."));
  for (void (*write)() : {storage::saveScore, storage::eraseScore}) {
    platform::takeSoundLog();
    scoreRecord = {3, 4, "Bo"};
    write();
    EXPECT_TRUE(errorToneSounded());
    EXPECT_EQ(fileBytes(HighScoreFileName), file);
  }
}

// Erase and a new best on a 2 GiB file: only the board's record is touched.
TEST_F(StorageProtection, AHugeSparseHighScoreFileIsUsedRecordByRecord) {
  writeFile(HighScoreFileName, "");
  fs::resize_file(HighScoreFileName, 2ull << 30);
  puzzle.gameState.boardNumber = 7;
  scripted::scriptedLoad("type Cy\nkey Enter\n");
  filing::checkBestResult(30, 61.0f);
  EXPECT_EQ(storedRecord(7), recordBytes({30, 61, "Cy"}));
  platform::takeSoundLog();
  storage::eraseScore();
  EXPECT_FALSE(errorToneSounded());
  EXPECT_EQ(storedRecord(7), std::string(4, '\0') + std::string(30, ' '));
  EXPECT_EQ(fs::file_size(HighScoreFileName), 2ull << 30);
}

#ifndef _WIN32  // POSIX only: links and /dev/zero
// A link under the name, dangling to a place outside the folder: reading
// refuses it with the message, writing with the tone, and nothing appears
// where it points.
TEST_F(StorageProtection, AHighScoreLinkOutsideTheFolderIsNeverFollowed) {
  const fs::path outside = workFolder.parent_path() / (workFolder.filename().string() + "-his");
  fs::create_symlink(outside, HighScoreFileName);
  puzzle.gameState.boardNumber = 2;
  EXPECT_FALSE(storage::loadScore());  // the best results' box says "Can't load high score."
  EXPECT_EQ(scoreRecord.moves, 0);
  for (void (*write)() : {storage::saveScore, storage::eraseScore}) {
    platform::takeSoundLog();
    scoreRecord = {3, 4, "Di"};
    write();
    EXPECT_TRUE(errorToneSounded());
  }
  EXPECT_FALSE(fs::exists(fs::symlink_status(outside)));
  EXPECT_TRUE(fs::is_symlink(HighScoreFileName));
}
#endif

#ifndef _WIN32  // POSIX only: links and /dev/zero
// Files that would fill the memory read like missing ones: the message,
// and the game or the preferences as they were.
TEST_F(StorageProtection, EndlessOrHugeFilesAreNotRead) {
  const struct {
    const char* file;
    bool (*open)();
  } cases[] = {{"BIG.XGM", filing::openGame}, {"BIG.XBD", filing::openBoard}};
  for (const auto& c : cases) {
    for (bool endless : {false, true}) {
      SCOPED_TRACE(std::string(c.file) + (endless ? " endless" : " huge"));
      resetStorage();
      fs::remove(c.file);
      if (endless) {
        fs::create_symlink("/dev/zero", c.file);
      } else {
        writeFile(c.file, " 8 \r\n");
        fs::resize_file(c.file, 2ull << 30);
      }
      EXPECT_FALSE(runWith("type BIG\nkey Enter\n", c.open));
      EXPECT_TRUE(screenShows("Can't load file."));
      EXPECT_EQ(gameFileNames.currentFileName, "");
    }
  }
  fs::create_symlink("/dev/zero", PreferencesFileName);
  preferencesState.preferences = {0, 0, 0, 3};
  storage::loadPreferences();
  EXPECT_EQ(preferencesState.preferences.shuffleAmount, Preferences{}.shuffleAmount);
}
#endif

}  // namespace
