// Wake deadlines: the tick a deadline stands for, midnight, taking a
// deadline that has come, the scripted host's rule that a waiting loop
// reading the clock must declare one, and the play clock waking the host
// once a second and nowhere else.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/board.h"
#include "core/game_clock.h"
#include "hosts/scripted/scripted_host.h"
#include "platform/clock_random.h"
#include "platform/control_flow.h"
#include "platform/keyboard.h"
#include "platform/poll.h"
#include "platform/wake_deadline.h"
#include "tests/shell/program_fixture.h"

namespace {

constexpr double Noon = 12 * 3600.0;

TEST(WakeDeadline, StandsForTheFirstTickThatReadsTheTimerAsked) {
  struct Case {
    float timer;
    double expectedTick;  // host seconds of the tick's start
  } cases[] = {
      {platform::timerFromSeconds(Noon), 786240 / 18.2},          // on a tick: that tick
      {platform::timerFromSeconds(Noon) + 0.01f, 786241 / 18.2},  // between: the next one
      {platform::timerFromSeconds(10.0) + 86400.0f, 182 / 18.2},  // past midnight's count
      {86399.99f, 0.0},                                           // after the day's last tick
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const double at = platform::hostSecondsWhenTimerReaches(c.timer);
    EXPECT_NEAR(at, c.expectedTick, 1e-6) << i;
    float wanted = c.timer >= 86400.0f ? c.timer - 86400.0f : c.timer;
    if (c.expectedTick > 0) {
      EXPECT_GE(platform::timerFromSeconds(at), wanted) << i;
      EXPECT_LT(platform::timerFromSeconds(at - 0.01), wanted) << i;
    }
  }
}

TEST(WakeDeadline, CountsAcrossMidnightAndIsTakenOnceWhenItHasCome) {
  platform::resetPolling();
  EXPECT_FALSE(platform::wakeDeadlineSet());
  EXPECT_GT(platform::secondsUntilWakeDeadline(Noon), 1e9);
  platform::wakeWhenTimerReaches(platform::timerFromSeconds(0.5) + 0.01f);  // just after midnight
  EXPECT_NEAR(platform::secondsUntilWakeDeadline(86399.9), 0.1 + 0.5495, 1e-3);
  EXPECT_FALSE(platform::takeDueWakeDeadline(86399.9));
  EXPECT_TRUE(platform::takeDueWakeDeadline(0.6));
  EXPECT_FALSE(platform::wakeDeadlineSet());
  EXPECT_FALSE(platform::takeDueWakeDeadline(0.7));
  platform::wakeWhenTimerReaches(platform::timerFromSeconds(86399.0));  // just before midnight
  EXPECT_LT(platform::secondsUntilWakeDeadline(0.5), -1.5);             // long past, not a day away
  EXPECT_GT(platform::secondsUntilWakeDeadline(0.5), -1.6);
  platform::resetPolling();
  EXPECT_FALSE(platform::wakeDeadlineSet());
}

// A waiting loop in the shape of the game's: poll, then look at the clock.
int runWaitingLoop(const char* script, bool declares, bool readsOnlyAfterAKey) {
  platform::resetPolling();
  platform::clearKeyBuffer();
  scripted::scriptedReset();
  scripted::scriptedLoad(script);
  try {
    for (;;) {
      const bool key = !platform::readKey().empty();
      if (readsOnlyAfterAKey && !key) continue;
      const float now = platform::timerSeconds();
      if (declares) platform::wakeWhenTimerReaches(std::floor(now) + 1.0f);
    }
  } catch (const ProgramEnd& end) {
    return end.exitCode;
  }
}

TEST(WakeDeadline, AWaitingLoopThatReadsTheClockMustDeclareOne) {
  struct Case {
    const char* what;
    bool declares, readsOnlyAfterAKey;
    int exitCode;
    int wakes;
  } cases[] = {
      {"reads the clock each pass and declares", true, false, 0, 3},  // at 1, 2 and 3 s
      {"reads the clock each pass and does not", false, false, ScriptedStuckExitCode, 0},
      {"reads it only in answer to a key", false, true, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(runWaitingLoop("wait 3\nkey a\nwait 1\n", c.declares, c.readsOnlyAfterAKey),
              c.exitCode)
        << c.what;
    EXPECT_EQ(scripted::scriptedDeadlineWakes(), c.wakes) << c.what;
  }
  scripted::scriptedReset();
  platform::resetPolling();
}

using PlayClockWakes = ProgramTest;

TEST_F(PlayClockWakes, OncePerShownSecondInPlayAndNeverOnTheSelectionScreen) {
  const std::string intoPlay = std::string(PastTheTitle) + "key Enter\nwait 2\n";
  run(intoPlay);
  const int wakesBefore = scripted::scriptedDeadlineWakes();
  const float shownBefore = std::floor(core::elapsedSeconds());
  run(intoPlay + "wait 10\n");
  // Ten seconds pass ten changes of the face; where the run stops inside a
  // second decides whether the last has come yet.
  EXPECT_NEAR(scripted::scriptedDeadlineWakes() - wakesBefore, 10, 1);
  EXPECT_NEAR(std::floor(core::elapsedSeconds()), shownBefore + 10, 1);

  run(std::string(PastTheTitle) + "wait 30\n");
  EXPECT_EQ(scripted::scriptedDeadlineWakes(), 0);
}

// A deadline half a day away either way is taken as past: of the two ways
// round the clock, the one back wins the tie.
TEST(WakeDeadline, HalfADayAwayCountsAsPast) {
  platform::resetPolling();
  const struct {
    double offset, left;
  } cases[] = {{-43200, -43200}, {43200, -43200}, {-43199.5, -43199.5}, {43199.5, 43199.5}};
  for (const auto& c : cases) {
    pollState.wakeDeadlineSet = true;
    pollState.wakeDeadlineSeconds = std::fmod(Noon + c.offset + SecondsPerDay, SecondsPerDay);
    EXPECT_DOUBLE_EQ(platform::secondsUntilWakeDeadline(Noon), c.left) << c.offset;
  }
  platform::resetPolling();
}

}  // namespace
