// The game clock on the scripted host's virtual time: a start before
// midnight, stopping and resuming, a pause that does not count, the time
// of a saved game, and what the status panel is given to print.
#include "core/game_clock.h"

#include <cmath>

#include "core/board.h"
#include "platform/clock_random.h"
#include "platform/host.h"
#include "tests/play/play_fixture.h"

namespace {

using GameClockTest = PlayTest;

// Builds host options that differ from the defaults only in the start time, counted in seconds
// from midnight, so 43200 is noon.
ScriptedOptions startingAt(double secondsOfDay) {
  ScriptedOptions options;
  options.startSecondsOfDay = secondsOfDay;
  return options;
}

TEST_F(GameClockTest, ATickPastMidnightMovesTheStartBackADay) {
  reset(startingAt(86390));  // 23:59:50
  core::startClock();
  const float start = puzzle.gameState.clock.startTime;
  host::sleep(20.5);
  // The sleep ends 10.5 s past midnight, where the timer has begun again from zero. With the start
  // moved to about 86390 - 86400 = -10, the difference is still 20.5 s. The second pass checks
  // that a further tick does not take off another day.
  for (int pass = 0; pass < 2; ++pass) {  // once is enough
    core::tickClock();
    EXPECT_EQ(puzzle.gameState.clock.startTime, start - 86400.0f) << pass;
    EXPECT_EQ(puzzle.gameState.clock.clockNow, platform::timerSeconds()) << pass;
    EXPECT_NEAR(core::elapsedSeconds(), 20.5f, 0.06f) << pass;
    EXPECT_EQ(core::clockFace().minutes, 0) << pass;
    EXPECT_EQ(core::clockFace().seconds, 20) << pass;
  }
}

TEST_F(GameClockTest, AStoppedClockStandsUntilAnUndoResumesIt) {
  core::startClock();
  host::sleep(30);
  core::tickClock();
  core::stopClock();
  EXPECT_TRUE(puzzle.gameState.solvedNow);
  host::sleep(100);
  core::tickClock();
  EXPECT_NEAR(core::elapsedSeconds(), 30.0f, 0.06f);
  core::resumeClock();
  EXPECT_FALSE(puzzle.gameState.solvedNow);
  // Resuming brings clockNow up to the present yet keeps 30 s elapsed, so the start has to move
  // forward by the 100 s spent stopped.
  EXPECT_EQ(puzzle.gameState.clock.clockNow, platform::timerSeconds());
  EXPECT_NEAR(core::elapsedSeconds(), 30.0f, 0.06f);
  host::sleep(5);
  core::resumeClock();  // a running clock goes on as it was
  core::tickClock();
  EXPECT_NEAR(core::elapsedSeconds(), 35.0f, 0.06f);
}

TEST_F(GameClockTest, APauseKeepsItsTimeOutOfARunningClockOnly) {
  for (const bool solved : {false, true}) {
    reset();
    core::startClock();
    host::sleep(75);
    core::tickClock();
    // Set directly so that the same 75 s reading is paused once as a running clock and once as a
    // stopped one.
    puzzle.gameState.solvedNow = solved;
    const GameClock before = puzzle.gameState.clock;
    {
      // The pause lasts as long as this object, so the block must close before the checks can see
      // its effect.
      const ClockPause pause;
      host::sleep(300);
    }
    EXPECT_NEAR(core::elapsedSeconds(), 75.0f, 0.06f) << solved;
    if (solved) {
      EXPECT_EQ(puzzle.gameState.clock.startTime, before.startTime);
      EXPECT_EQ(puzzle.gameState.clock.clockNow, before.clockNow);
    } else {
      // With clockNow at the present and 75 s still elapsed, the start must have moved by the 300
      // s pause.
      EXPECT_EQ(puzzle.gameState.clock.clockNow, platform::timerSeconds());
    }
  }
}

TEST_F(GameClockTest, ASavedTimeCountsOnFromItsMinutesAndSeconds) {
  const struct {
    int minutes, seconds;
    double startOfDay;
  } cases[] = {{0, 0, 43200}, {2, 5, 43200}, {99, 59, 43200}, {150, 0, 43200}, {1, 30, 30}};
  // 150:00 must come back as 150 minutes, neither capped nor carried into hours. 1:30 restored 30
  // s after midnight needs a start of 30 - 90 = -60, before the day began.
  for (const auto& c : cases) {
    reset(startingAt(c.startOfDay));
    core::restoreClock(c.minutes, c.seconds);
    EXPECT_EQ(puzzle.gameState.clock.clockNow, platform::timerSeconds());
    EXPECT_EQ(core::clockFace().minutes, c.minutes) << c.minutes << ":" << c.seconds;
    EXPECT_EQ(core::clockFace().seconds, c.seconds) << c.minutes << ":" << c.seconds;
  }
}

TEST_F(GameClockTest, AReadingCountsAsShownOnlyOnceNoted) {
  core::startClock();
  core::noteClockShown();
  EXPECT_FALSE(core::clockChangedSinceShown());
  host::sleep(1);
  core::tickClock();
  EXPECT_TRUE(core::clockChangedSinceShown());
  core::noteClockShown();
  EXPECT_FALSE(core::clockChangedSinceShown());
  EXPECT_EQ(puzzle.gameState.clock.clockShown, puzzle.gameState.clock.clockNow);
}

TEST_F(GameClockTest, TheEditorsGameHasNoTime) {
  core::startClock();
  host::sleep(10);
  core::tickClock();
  core::zeroClock();
  EXPECT_EQ(puzzle.gameState.clock.startTime, 0.0f);
  EXPECT_EQ(puzzle.gameState.clock.clockNow, 0.0f);
  EXPECT_EQ(core::elapsedSeconds(), 0.0f);
}

// Where start + shown + 1 rounds below the next second (the sum crosses a
// power of two), the face changes at the first reading that shows it.
TEST_F(GameClockTest, TheNextFaceChangeIsTheFirstReadingOfTheNextSecond) {
  // The first start plus 1 is 65536.98828125, but floats above 65536 lie 1/128 apart, so the sum
  // rounds down to 65536.984375, only 0.996 s after the start. The answer has to be the next
  // float, 65536.9921875.
  for (const float start : {65535.98828125f, 32767.99609375f, 1000.25f}) {
    puzzle.gameState.clock.startTime = start;
    puzzle.gameState.clock.clockNow = start + 0.5f;
    const float next = core::nextFaceChange();
    EXPECT_EQ(std::floor(next - start), 1.0f) << start;
    // One float earlier must still show second 0, which together with the check above leaves a
    // single valid result.
    EXPECT_EQ(std::floor(std::nextafter(next, 0.0f) - start), 0.0f) << start;
  }
}

}  // namespace
