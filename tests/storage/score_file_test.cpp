// QUARNEX.HIS: the 34-byte record byte for byte, where record k lies, what
// reads as no result, odd bytes in a name, and the failures (a message on
// reading, the error tone on writing).
#include <array>

#include "filing/high_scores.h"
#include "platform/control_flow.h"
#include "tests/screen_text.h"
#include "tests/storage/prefs_fixture.h"

namespace {

using StorageScoresFile = StorageFolderTest;

std::string recordBytes(const ScoreRecord& record) {
  const auto bytes = storage::encodeScoreRecord(record);
  return {bytes.begin(), bytes.end()};
}

TEST_F(StorageScoresFile, RecordLayoutByteForByte) {
  const std::string padded = "Alice" + std::string(25, ' ');
  EXPECT_EQ(recordBytes({300, 75, "Alice"}), std::string("\x2C\x01\x4B\x00", 4) + padded);
  EXPECT_EQ(recordBytes({-1, 5940, ""}), std::string("\xFF\xFF\x34\x17", 4) + std::string(30, ' '));
  const std::string thirty = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcd";
  EXPECT_EQ(recordBytes({1, 0, thirty + "ef"}).substr(4), thirty);  // cut to 30
  std::array<char, ScoreRecordSize> bytes{};
  const std::string stored = recordBytes({12345, 600, "Bob"});
  std::copy(stored.begin(), stored.end(), bytes.begin());
  const ScoreRecord back = storage::decodeScoreRecord(bytes);
  EXPECT_EQ(back.moves, 12345);
  EXPECT_EQ(back.seconds, 600);
  EXPECT_EQ(back.name, "Bob" + std::string(27, ' '));
}

TEST_F(StorageScoresFile, RecordKLiesAtItsOffsetAndTheFileGrowsToHoldIt) {
  puzzle.gameState.boardNumber = 3;
  EXPECT_TRUE(storage::loadScore());  // no file yet: no result, and none made
  EXPECT_EQ(scoreRecord.moves, 0);
  EXPECT_EQ(fileCount(), 0u);
  scoreRecord = {40, 90, "Carol"};
  storage::saveScore();
  const std::string file = fileBytes(HighScoreFileName);
  EXPECT_EQ(file, std::string(68, '\0') + recordBytes({40, 90, "Carol"}));
  puzzle.gameState.boardNumber = 1;
  storage::loadScore();
  EXPECT_EQ(scoreRecord.moves, 0);  // skipped records read as no result
  // A record before the end is replaced in place; the rest stays.
  scoreRecord = {7, 8, "Dan"};
  storage::saveScore();
  EXPECT_EQ(fileBytes(HighScoreFileName),
            recordBytes({7, 8, "Dan"}) + std::string(34, '\0') + recordBytes({40, 90, "Carol"}));
  puzzle.gameState.boardNumber = 3;
  storage::loadScore();
  EXPECT_EQ(std::tuple(scoreRecord.moves, scoreRecord.seconds, scoreRecord.name),
            std::tuple(40, 90, "Carol" + std::string(25, ' ')));
  EXPECT_EQ(fileCount(), 1u);
}

TEST_F(StorageScoresFile, WhatReadsAsNoResult) {
  const struct {
    std::string file;  // the whole QUARNEX.HIS; board 2 is read
    int moves;
  } cases[] = {
      {recordBytes({9, 9, "x"}), 0},                            // record 2 past the end
      {recordBytes({9, 9, "x"}) + "\x05\x00\x03", 5},           // cut short: the rest is zero
      {std::string(34, '\0') + recordBytes({-5, 10, "x"}), 0},  // negative moves
      {std::string(34, '\0') + recordBytes({5, -1, "x"}), 0},   // negative time
      {std::string(34, '\0') + recordBytes({5, 0, "x"}), 5},
  };
  for (const auto& c : cases) {
    writeFile(HighScoreFileName, c.file);
    puzzle.gameState.boardNumber = 2;
    scoreRecord.moves = 77;
    storage::loadScore();
    EXPECT_EQ(scoreRecord.moves, c.moves) << c.file.size();
  }
}

TEST_F(StorageScoresFile, BoardsFromAFileOrTheEditorHaveNoRecord) {
  for (int board : {0, -1}) {
    puzzle.gameState.boardNumber = board;
    scoreRecord = {5, 5, "x"};
    storage::loadScore();
    EXPECT_EQ(scoreRecord.moves, 0);
    scoreRecord = {5, 5, "x"};
    storage::saveScore();
    storage::eraseScore();
    filing::checkBestResult(10, 10.0f);
  }
  EXPECT_EQ(fileCount(), 0u);
}

TEST_F(StorageScoresFile, EraseWritesNoResultAndSpaces) {
  writeFile(HighScoreFileName, recordBytes({3, 4, "Eve"}) + recordBytes({5, 6, "Fay"}));
  puzzle.gameState.boardNumber = 1;
  scoreRecord = {3, 4, "Eve"};
  storage::eraseScore();
  EXPECT_EQ(std::tuple(scoreRecord.moves, scoreRecord.seconds), std::tuple(0, 0));
  EXPECT_EQ(fileBytes(HighScoreFileName),
            std::string(4, '\0') + std::string(30, ' ') + recordBytes({5, 6, "Fay"}));
}

TEST_F(StorageScoresFile, ALoadThatFailsSaysSoAndCountsAsNoResult) {
  std::filesystem::create_directory(HighScoreFileName);
  puzzle.gameState.boardNumber = 4;
  scoreRecord.moves = 12;
  EXPECT_FALSE(storage::loadScore());
  EXPECT_EQ(scoreRecord.moves, 0);
  scripted::scriptedLoad("");  // the run ends while the message waits
  EXPECT_THROW(filing::showHighScore(), ProgramEnd);
  EXPECT_TRUE(screenShows("Can't load high score."));
}

TEST_F(StorageScoresFile, AWriteThatFailsSoundsTheErrorTone) {
  std::filesystem::create_directory(HighScoreFileName);
  puzzle.gameState.boardNumber = 4;
  for (void (*write)() : {storage::saveScore, storage::eraseScore}) {
    scoreRecord = {12, 34, "Gus"};
    platform::takeSoundLog();
    write();
    const auto tone = platform::takeSoundLog();  // "l32e", also with sound off
    ASSERT_FALSE(tone.empty());
    EXPECT_GT(tone[0].frequency, 0.0);
    EXPECT_TRUE(std::filesystem::is_directory(HighScoreFileName));
  }
  EXPECT_EQ(scoreRecord.moves, 0);  // erase keeps its new values in memory
  EXPECT_EQ(fileCount(), 1u);
}

}  // namespace
