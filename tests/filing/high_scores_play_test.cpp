// A best result from a real game: solving a built-in board shows "You did
// it!", then asks for the name and writes the board's record; the play
// screen under the prompt comes back.
#include <fstream>
#include <iterator>

#include "play/game_flow.h"
#include "storage/score_file.h"
#include "tests/play/play_fixture.h"
#include "tests/storage/prefs_fixture.h"

namespace {

class StorageScoresPlay : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    work.enter();
    storage::resetHighScores();
  }
  void TearDown() override {
    work.leave();
    storage::resetHighScores();
    PlayTest::TearDown();
  }
  WorkFolder work;
};

// One clockwise-only handle under three pieces: the shuffle turns it the
// other way 50 times, so two clockwise turns solve it.
const std::string TurnTiny = clickLine(pointInCell(5, 5));

TEST_F(StorageScoresPlay, SolvingABuiltInBoardRecordsTheNameTyped) {
  makeTarget(0, {{4, 4, 0}, {5, 4, 1}, {6, 4, 2}, {5, 5, 10}});
  puzzle.gameState.boardNumber = 2;
  play(TurnTiny + TurnTiny + "dump solved.att\nkey Space\ndump prompt.att\ntype Ann\nkey Enter\n" +
           "dump after.att\n",
       newGameThenPlay);
  EXPECT_TRUE(dumpShows("solved.att", "You did it!"));
  EXPECT_TRUE(dumpShows("prompt.att", "You're the best player. Name:"));
  EXPECT_FALSE(dumpShows("after.att", "You're the best player."));
  std::ifstream in(HighScoreFileName, std::ios::binary);
  const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_EQ(file.size(), 2u * ScoreRecordSize);
  EXPECT_EQ(file.substr(0, ScoreRecordSize), std::string(ScoreRecordSize, '\0'));
  EXPECT_EQ(file.substr(ScoreRecordSize, 4), std::string("\x02\x00\x00\x00", 4));
  EXPECT_EQ(file.substr(ScoreRecordSize + 4), "Ann" + std::string(27, ' '));
}

}  // namespace
