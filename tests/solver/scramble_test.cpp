// The seeded shuffle makes exactly the moves the game's own shuffle makes
// from the same seed, on square and hexagonal boards and with one-way
// handles, and leaves the random generator as it found it.
#include "solver/scramble.h"

#include <gtest/gtest.h>

#include "core/board.h"
#include "core/builtin_boards.h"
#include "core/display_flags.h"
#include "platform/clock_random.h"
#include "play/game_flow.h"
#include "play/play_screen.h"
#include "storage/preferences.h"
#include "tests/play/play_fixture.h"

namespace {

class SeededShuffle : public PlayTest {};

bool sameBoard(const BoardGrid& a, const BoardGrid& b) {
  return std::equal(&a[0][0], &a[0][0] + BoardRows * BoardColumns, &b[0][0]);
}

TEST_F(SeededShuffle, MatchesTheGamesShuffle) {
  // 1 square, 11 one-way column slides, 12 hexagonal, 30 the last.
  for (int board : {1, 11, 12, 30}) {
    for (int amount : {1, 2, 3}) {
      reset();
      chooseBuiltInBoard(board);
      startFromTarget();
      drawPlayScreen();
      drawSuppressed = true;
      preferences.shuffleAmount = amount;
      const double seed = timerSeconds();  // what the game seeds with
      shuffleBoard();
      const Puzzle scrambled = seededScramble(board, 30 * amount - 10, seed);
      EXPECT_TRUE(sameBoard(scrambled.Board, Board)) << board << " " << amount;
    }
  }
}

TEST_F(SeededShuffle, DependsOnTheSeedOnlyAndLeavesTheGeneratorAlone) {
  randomSeed(5);
  const RandomGenerator before = randomGenerator;
  const Puzzle solved = solvedBuiltInBoard(4);
  EXPECT_EQ(shuffleMoves(solved, 50, 9), shuffleMoves(solved, 50, 9));
  EXPECT_NE(shuffleMoves(solved, 50, 9), shuffleMoves(solved, 50, 10));
  EXPECT_EQ(shuffleMoves(solved, 80, 9).size(), 80u);
  EXPECT_TRUE(randomGenerator == before);
}

}  // namespace
