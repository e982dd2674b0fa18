// The status panel's values: the move counter's two columns, the correct
// count over the piece count, and the clock with its formats, its minutes
// above 99 and a start before midnight.
#include <string>

#include "core/board.h"
#include "platform/clock_random.h"
#include "platform/screen.h"
#include "play/game_flow.h"
#include "play/status_panel.h"
#include "storage/preferences.h"
#include "tests/play/play_fixture.h"
#include "tests/screen_text.h"

namespace {

using PlayStatusPanel = PlayTest;

// The column is the screen column, counted from 1, where the five cells read back begin.
struct MovesCase {
  int moves;
  int column;
  std::string text;
};

TEST_F(PlayStatusPanel, TheMoveCountMovesRightAtThreeDigits) {
  const MovesCase cases[] = {
      {0, 65, "   0 "},   {7, 65, "   7 "},   {99, 65, "  99 "},
      {100, 66, " 100 "}, {123, 66, " 123 "}, {4567, 66, "4567 "},
  };
  for (const MovesCase& c : cases) {
    // Without a cleared screen, cells left from the case before could pass for what this draw put
    // there.
    platform::clearScreen();
    puzzle.gameState.moveCount = c.moves;
    play::drawCounters();
    // The last digit sits one column further right from 100 on: 99 read from 65 ends in column 68,
    // 100 read from 66 ends in column 69. A four-digit count then fills columns 66 to 69.
    EXPECT_EQ(screenTextAt(18, c.column, 5), c.text) << c.moves;
    if (c.column == 66) {
      EXPECT_EQ(screenTextAt(18, 65, 1), " ") << c.moves;
    }
  }
}

struct CorrectCase {
  int correct, pieces;
  std::string text;
};

TEST_F(PlayStatusPanel, CorrectOverPiecesFillsTenColumns) {
  const CorrectCase cases[] = {
      {12, 36, "  12 / 36 "}, {0, 7, "   0 / 7  "}, {81, 81, "  81 / 81 "}};
  for (const CorrectCase& c : cases) {
    puzzle.gameState.correctCount = c.correct;
    puzzle.gameState.pieceCount = c.pieces;
    play::drawCounters();
    // The screen is not cleared between cases, so all ten cells from 63 to 72 matter: after 12 /
    // 36, the blanks behind the 7 must cover the 6 left in column 71.
    EXPECT_EQ(screenTextAt(21, 63, 10), c.text);
  }
}

struct ClockCase {
  double start;  // seconds of the day
  double now;
  std::string text;
};

TEST_F(PlayStatusPanel, TheClockShowsMinutesAndSecondsSinceTheStart) {
  constexpr double Noon = 12 * 3600.0;
  // Fractions are dropped, not rounded, so 59.7 seconds still read 59. 6061 seconds are 101
  // minutes and 1 second, shown as 01 : 01. From 86390 to 10.5 the difference is negative; a day
  // of 86400 seconds brings it to 20.5.
  const ClockCase cases[] = {
      {Noon, Noon, "00 : 00"},          {Noon, Noon + 59.7, "00 : 59"},
      {Noon, Noon + 60.0, "01 : 00"},   {Noon, Noon + 75.4, "01 : 15"},
      {Noon, Noon + 6061.5, "01 : 01"},  // 101 minutes: the last two digits
      {86390, 10.5, "00 : 20"},          // started at 23:59:50
  };
  for (const ClockCase& c : cases) {
    puzzle.gameState.clock.startTime = platform::timerFromSeconds(c.start);
    puzzle.gameState.clock.clockNow = platform::timerFromSeconds(c.now);
    play::drawClock();
    EXPECT_EQ(screenTextAt(24, 65, 7), c.text) << c.start << " to " << c.now;
    // Drawing also records the time it drew, so clockShown must equal clockNow afterwards.
    EXPECT_EQ(puzzle.gameState.clock.clockShown, puzzle.gameState.clock.clockNow);
  }
}

TEST_F(PlayStatusPanel, DrawingTheClockAfterMidnightLeavesItsStartAlone) {
  puzzle.gameState.clock.startTime = platform::timerFromSeconds(86390);
  puzzle.gameState.clock.clockNow = platform::timerFromSeconds(10.5);
  // The second pass starts from whatever the first left behind, so the day's wrap has to come out
  // the same from an untouched start.
  for (int pass = 0; pass < 2; ++pass) {
    play::drawClock();
    EXPECT_EQ(screenTextAt(24, 65, 7), "00 : 20") << pass;
    EXPECT_EQ(puzzle.gameState.clock.startTime, platform::timerFromSeconds(86390)) << pass;
  }
}

TEST_F(PlayStatusPanel, AGameStartedBeforeMidnightCountsOnAfterIt) {
  ScriptedOptions lateEvening;
  lateEvening.startSecondsOfDay = 86390;  // 23:59:50
  reset(lateEvening);
  makeTarget(0, {{4, 4, 0}, {5, 4, 1}, {6, 4, 2}, {5, 5, 10}});
  preferencesState.preferences.showShuffling = 0;  // the clock starts at 23:59:50 exactly
  // Midnight passes 10 seconds into the wait, which ends at 10.5 seconds of the new day; the half
  // second keeps the reading away from a change of digit.
  play("wait 20.5\n", newGameThenPlay);
  EXPECT_EQ(screenTextAt(24, 65, 7), "00 : 20");
}

}  // namespace
