// When SDL looks for newly plugged controllers: the first look at once,
// then every three seconds at most, and with every update for a few
// seconds after the device watch saw /dev/input change.
#include "platform/sdl/controller_looks.h"

#include <gtest/gtest.h>

namespace {

constexpr double Never = -1e300;

TEST(ControllerLooks, DueAtOnceAfterAChangeAndOtherwiseEveryThreeSeconds) {
  struct Case {
    const char* what;
    double lastLook, lastChange, now;
    bool due;
  } cases[] = {
      {"the first look", Never, Never, 5.0, true},
      {"a second after the last look", 10.0, Never, 11.0, false},
      {"just before the interval", 10.0, Never, 12.999, false},
      {"three seconds after the last look", 10.0, Never, 13.0, true},
      {"a change seen just now", 10.0, 10.5, 10.5, true},
      {"looked since the change, still settling", 10.6, 10.5, 11.5, true},
      {"the change just settled", 12.0, 10.5, 13.5, false},
      {"a change long ago", 20.0, 10.5, 21.0, false},
  };
  for (const Case& c : cases) {
    ControllerLooks looks{c.lastLook, c.lastChange};
    EXPECT_EQ(controllerLookDue(looks, c.now), c.due) << c.what;
  }
}

TEST(ControllerLooks, AWakeASecondLooksEveryThirdWake) {
  ControllerLooks looks;
  int looked = 0;
  for (int second = 0; second < 30; ++second) {
    if (!controllerLookDue(looks, second)) continue;
    looks.lastLook = second;
    ++looked;
  }
  EXPECT_EQ(looked, 10);
}

}  // namespace
