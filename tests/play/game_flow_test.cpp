// The course of a game, played through the scripted host: the shuffle and
// its progress bar, solving by clicks, "You did it!" once with the clock
// stopped, "Better Solution." after undoing, and games that cannot start.
#include <string>
#include <vector>

#include "core/board.h"
#include "core/display_flags.h"
#include "core/moves.h"
#include "platform/clock_random.h"
#include "platform/control_flow.h"
#include "platform/screen.h"
#include "play/game_flow.h"
#include "play/play_screen.h"
#include "shell/program.h"
#include "storage/preferences.h"
#include "tests/play/play_fixture.h"

namespace {

using PlayGameFlow = PlayTest;

// One clockwise-only handle under three pieces. The shuffle can only turn
// it counter-clockwise, 20, 50 or 80 times: 2 more than a multiple of 3, so
// two clockwise turns always solve it.
constexpr TargetCell TinyHandle = {5, 5, 10};
void makeTinyTarget() { makeTarget(0, {{4, 4, 0}, {5, 4, 1}, {6, 4, 2}, TinyHandle}); }
const std::string TurnTiny = clickLine(pointInCell(5, 5));

// What a shown shuffle shows at each of its pauses: the progress bar's
// right edge, and whether the three pieces show the Board's codes.
struct ShufflePause {
  int barEdge;
  bool piecesShown;
};
std::vector<ShufflePause> pauses;

void notePause() {
  int edge = 470;
  while (edge < 538 && platform::pixelAt(edge + 1, 390) == 7) ++edge;
  bool shown = true;
  for (int column = 4; column <= 6; ++column)
    shown = shown && cellShows(column, 4, puzzle.board[4][column]);
  pauses.push_back({edge, shown});
}

ScriptedOptions watchingPauses() {
  pauses.clear();
  ScriptedOptions options;
  options.onSleep = notePause;
  return options;
}

TEST_F(PlayGameFlow, ShuffledThenSolvedByTurningTheHandleTheAllowedWay) {
  makeTinyTarget();
  play(TurnTiny + TurnTiny + "dump solved.att\nkey x\nwait 5\ndump later.att\n", newGameThenPlay);
  EXPECT_TRUE(dumpShows("solved.att", "You did it!"));
  EXPECT_EQ(dumpTextAt("solved.att", 18, 65, 5), "   2 ");
  EXPECT_EQ(dumpTextAt("solved.att", 21, 63, 10), "   3 / 3  ");
  EXPECT_FALSE(dumpShows("later.att", "You did it!"));
  // The clock stood still through the five seconds after the solution.
  EXPECT_EQ(dumpTextAt("later.att", 24, 65, 7), "00 : 00");
  EXPECT_EQ(puzzle.gameState.clock.clockShown, puzzle.gameState.clock.clockNow);
  EXPECT_LT(puzzle.gameState.clock.clockNow, platform::timerSeconds() - 4);
  EXPECT_TRUE(puzzle.gameState.solvedNow);
  EXPECT_TRUE(puzzle.gameState.solvedOnce);
  EXPECT_EQ(puzzle.gameState.bestMoveCount, 2);
  EXPECT_FALSE(puzzle.gameState.modified);  // leaving now asks no save question
}

TEST_F(PlayGameFlow, MovesAfterTheSolutionCountButAnnounceNothing) {
  makeTinyTarget();
  play(TurnTiny + TurnTiny + "key x\n" + TurnTiny + TurnTiny + TurnTiny + "dump later.att\n",
       newGameThenPlay);
  EXPECT_EQ(puzzle.gameState.moveCount, 5);
  EXPECT_EQ(puzzle.gameState.correctCount, 3);  // solved again
  EXPECT_FALSE(dumpShows("later.att", "You did it!"));
  EXPECT_FALSE(dumpShows("later.att", "Better Solution."));
  EXPECT_EQ(puzzle.gameState.bestMoveCount, 2);
  EXPECT_TRUE(puzzle.gameState.modified);
}

TEST_F(PlayGameFlow, SolvingAgainWithAsManyMovesAnnouncesNothing) {
  makeTinyTarget();
  // Solved in 2, one turn more, then undone: solved again in 2.
  play(TurnTiny + TurnTiny + "key x\nwait 3\n" + TurnTiny + "key Alt+Z\ndump again.att\n",
       newGameThenPlay);
  EXPECT_EQ(puzzle.gameState.moveCount, 2);
  EXPECT_TRUE(puzzle.gameState.solvedNow);
  EXPECT_FALSE(dumpShows("again.att", "Better Solution."));
  EXPECT_FALSE(dumpShows("again.att", "You did it!"));
  EXPECT_EQ(dumpTextAt("again.att", 24, 65, 7), "00 : 00");  // as it stopped
}

// Two clockwise-only handles, each under its own three pieces.
struct TurnHandle {
  int column, row;
  std::vector<CellPosition> ring;
};
const TurnHandle Left = {3, 5, {{2, 4}, {3, 4}, {4, 4}}};
const TurnHandle Right = {7, 5, {{6, 4}, {7, 4}, {8, 4}}};

void makeTwoHandleTarget() {
  makeTarget(0, {{2, 4, 0},
                 {3, 4, 1},
                 {4, 4, 2},
                 {6, 4, 3},
                 {7, 4, 4},
                 {8, 4, 5},
                 {Left.column, Left.row, 10},
                 {Right.column, Right.row, 10}});
}

// Clockwise turns that put the handle's pieces back, found by turning it.
int turnsToSolve(const TurnHandle& h) {
  for (int turns = 0; turns < 3; ++turns) {
    bool solved = true;
    for (CellPosition p : h.ring)
      solved = solved && puzzle.board[p.row][p.column] == puzzle.targetBoard[p.row][p.column];
    if (solved) return turns;
    core::applyMove(puzzle, h.column, h.row, 10);
  }
  return -1;
}

std::string repeated(const std::string& line, int times) {
  std::string lines;
  for (int i = 0; i < times; ++i) lines += line;
  return lines;
}

TEST_F(PlayGameFlow, AShorterSolutionAfterUndoingIsABetterSolution) {
  makeTwoHandleTarget();
  play("", newGameThenPlay);  // the same clock gives the same shuffle again below
  const int leftTurns = turnsToSolve(Left), rightTurns = turnsToSolve(Right);
  ASSERT_GE(leftTurns, 0);
  ASSERT_GE(rightTurns, 0);
  // Finish on a handle that needs turning, so the board stays unsolved while
  // the other one goes once round the long way.
  const bool leftLast = leftTurns > 0;
  const TurnHandle& last = leftLast ? Left : Right;
  const TurnHandle& first = leftLast ? Right : Left;
  const int lastTurns = leftLast ? leftTurns : rightTurns;
  const int firstTurns = leftLast ? rightTurns : leftTurns;
  const std::string turnLast = clickLine(pointInCell(last.column, last.row));
  const std::string turnFirst = clickLine(pointInCell(first.column, first.row));
  const int longWay = firstTurns + 3 + lastTurns;

  reset();
  makeTwoHandleTarget();
  play(repeated(turnFirst, firstTurns + 3) + repeated(turnLast, lastTurns) +
           "dump first.att\nkey x\n" + repeated("key Alt+Z\n", longWay) +
           repeated(turnFirst, firstTurns) + repeated(turnLast, lastTurns) +
           "dump better.att\nkey x\n",
       newGameThenPlay);
  EXPECT_TRUE(dumpShows("first.att", "You did it!"));
  EXPECT_EQ(dumpTextAt("first.att", 18, 65, 5), "   " + std::to_string(longWay) + " ");
  EXPECT_TRUE(dumpShows("better.att", "Better Solution."));
  EXPECT_EQ(puzzle.gameState.moveCount, firstTurns + lastTurns);
  EXPECT_EQ(puzzle.gameState.bestMoveCount, firstTurns + lastTurns);
  EXPECT_TRUE(puzzle.gameState.solvedNow);
}

TEST_F(PlayGameFlow, AShuffleThatLeavesTheBoardSolvedIsAnnouncedAtOnce) {
  // Five pieces round a clockwise-only handle: 20, 50 and 80 turns all bring
  // them back.
  makeTarget(0, {{4, 4, 0}, {5, 4, 1}, {6, 4, 2}, {4, 5, 3}, {5, 5, 10}, {6, 5, 4}});
  play("dump solved.att\nkey x\n", newGameThenPlay);
  EXPECT_TRUE(dumpShows("solved.att", "You did it!"));
  EXPECT_EQ(dumpTextAt("solved.att", 18, 65, 5), "   0 ");
  EXPECT_EQ(puzzle.gameState.bestMoveCount, 0);
}

struct ShuffleCase {
  int amount;
  int shown;
  int moves;
};

TEST_F(PlayGameFlow, ShuffleAmountsAndPacing) {
  const ShuffleCase cases[] = {{1, 1, 20}, {2, 1, 50}, {3, 1, 80}, {2, 0, 50}};
  for (const ShuffleCase& c : cases) {
    reset(watchingPauses());
    makeTinyTarget();
    preferencesState.preferences.shuffleAmount = c.amount;
    preferencesState.preferences.showShuffling = c.shown;
    play("", newGameThenPlay);
    // A shown move shows the three pieces where they went and pauses 20 ms;
    // an unshown shuffle pauses never and takes no time.
    const double seconds = c.shown ? 0.02 * c.moves : 0.0;
    EXPECT_EQ(pauses.size(), c.shown ? 1u * c.moves : 0u) << c.amount;
    for (const ShufflePause& pause : pauses) EXPECT_TRUE(pause.piecesShown) << c.amount;
    EXPECT_NEAR(puzzle.gameState.clock.startTime, 12 * 3600.0 + seconds, 0.06) << c.amount;
    for (int column = 4; column <= 6; ++column)
      EXPECT_TRUE(cellShows(column, 4, puzzle.board[4][column])) << c.amount;
    EXPECT_EQ(platform::pixelAt(470, 383), 0);  // the bar is gone
  }
}

TEST_F(PlayGameFlow, TheProgressBarsEdgeRoundsHalvesToEven) {
  reset(watchingPauses());
  makeTinyTarget();
  preferencesState.preferences.shuffleAmount = 1;  // 20 moves: 3.3 pixels a move
  play("", newGameThenPlay);
  ASSERT_EQ(pauses.size(), 20u);
  const struct {
    int move, edge;
  } cases[] = {{1, 474}, {5, 488}, {15, 520}, {20, 537}};  // 487.5 up, 520.5 down
  for (auto c : cases) EXPECT_EQ(pauses[c.move - 1].barEdge, c.edge) << c.move;
}

TEST_F(PlayGameFlow, AnUnshownShuffleLeavesTheSolvedBoardOnTheScreen) {
  makeTinyTarget();
  core::startFromTarget(puzzle);
  play::drawPlayScreen();
  play::shuffleBoard(false);
  ASSERT_NE(puzzle.gameState.correctCount, puzzle.gameState.pieceCount);
  for (int column = 4; column <= 6; ++column)
    EXPECT_TRUE(cellShows(column, 4, puzzle.targetBoard[4][column])) << column;
}

// The game's shuffle is the rules' shuffle, seeded from the clock: the same
// seed scrambles a copy of the puzzle into the same position.
TEST_F(PlayGameFlow, TheGamesShuffleIsTheRulesShuffleSeededByTheClock) {
  makeTwoHandleTarget();
  preferencesState.preferences.shuffleAmount = 3;
  core::startFromTarget(puzzle);
  Puzzle copy = puzzle;
  RandomGenerator random;
  platform::randomSeed(random, platform::timerSeconds());
  play::drawPlayScreen();
  play::shuffleBoard(false);
  core::shuffle(copy, 80, random);
  copy.gameState.clock = puzzle.gameState.clock;  // the shown clock is the game's
  // The game keeps how it was scrambled: its clock tick is its seed.
  copy.gameState.shuffleMoves = 80;
  copy.gameState.shuffleSeed = platform::timerTicks();
  EXPECT_EQ(copy, puzzle);
  EXPECT_EQ(random, randomGenerator);
  EXPECT_EQ(platform::timerFromTicks(platform::timerTicks()), platform::timerSeconds());
  Puzzle seeded = puzzle;
  core::startFromTarget(seeded);
  core::seededShuffle(seeded, 80, puzzle.gameState.shuffleSeed);
  EXPECT_EQ(seeded.board, puzzle.board);  // the same game again from its seed
}

TEST_F(PlayGameFlow, AGameWithoutHandlesOrPiecesGoesBackToTheBoardChoice) {
  const std::vector<TargetCell> targets[] = {{{4, 4, 0}, {5, 4, 1}}, {{5, 5, 10}, {6, 5, 12}}};
  for (const std::vector<TargetCell>& cells : targets) {
    reset();
    makeTarget(0, cells);
    try {
      play::newGame(shell::enterPlay);
      ADD_FAILURE() << "the game started";
    } catch (const StateChange& change) {
      EXPECT_EQ(change.next, AppState::BoardSelection);
    }
  }
}

}  // namespace
