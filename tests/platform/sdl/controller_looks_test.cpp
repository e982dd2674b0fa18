// When SDL looks for newly plugged controllers: the first look at once,
// then with every update for a few seconds after the device watch saw
// /dev/input change, and, without a watch, every three seconds at most.
#include "platform/sdl/controller_looks.h"

#include <gtest/gtest.h>

namespace {

constexpr double Never = NeverSeen;

TEST(ControllerLooks, DueAtOnceAfterAChangeAndOtherwiseEveryThreeSecondsUnwatched) {
  struct Case {
    const char* what;
    double lastLook, lastChange, now;
    bool dueUnwatched, dueWatched;
  } cases[] = {
      {"the first look", Never, Never, 5.0, true, true},
      {"a second after the last look", 10.0, Never, 11.0, false, false},
      {"just before the interval", 10.0, Never, 12.999, false, false},
      {"three seconds after the last look", 10.0, Never, 13.0, true, false},
      {"a minute after the last look", 10.0, Never, 70.0, true, false},
      {"a change seen just now", 10.0, 10.5, 10.5, true, true},
      {"looked since the change, still settling", 10.6, 10.5, 11.5, true, true},
      {"the change just settled", 12.0, 10.5, 13.5, false, false},
      {"a change long ago", 20.0, 10.5, 21.0, false, false},
  };
  for (const Case& c : cases) {
    ControllerLooks looks{c.lastLook, c.lastChange};
    EXPECT_EQ(controllerLookDue(looks, c.now, false), c.dueUnwatched) << c.what;
    EXPECT_EQ(controllerLookDue(looks, c.now, true), c.dueWatched) << c.what << ", watched";
  }
}

TEST(ControllerLooks, AWakeASecondLooksEveryThirdWakeOnlyWithoutAWatch) {
  for (bool watching : {false, true}) {
    ControllerLooks looks;
    int looked = 0;
    for (int second = 0; second < 30; ++second) {
      if (!controllerLookDue(looks, second, watching)) continue;
      looks.lastLook = second;
      ++looked;
    }
    EXPECT_EQ(looked, watching ? 1 : 10) << (watching ? "watched" : "unwatched");
  }
}

}  // namespace
