// The local time of day read once a second: the same answers as the time
// zone's own at every second, with the zone asked once a minute, and again
// at a midnight inside a minute, a clock set back and an offset change.
#include <gtest/gtest.h>

#include <ctime>

#include "hosts/sdl/time_of_day.h"

namespace {

constexpr std::time_t AMinute = 1'800'000'000;  // a whole minute of 2027
constexpr std::time_t AMidnight = 86400 * 20'000;

// A zone `offset` seconds from universal time, from `changeAt` on
// `offsetAfter`; it counts how often it is asked.
struct FakeZone {
  long long offset = 0;
  std::time_t changeAt = -1;
  long long offsetAfter = 0;
  int asked = 0;
  int operator()(std::time_t whole) {
    ++asked;
    return timeOfDay(whole);
  }
  int timeOfDay(std::time_t whole) const {
    const long long o = changeAt >= 0 && whole >= changeAt ? offsetAfter : offset;
    return static_cast<int>(((whole + o) % 86400 + 86400) % 86400);
  }
};

TEST(LocalTimeOfDay, AnswersAsTheZoneDoesAskingItOnceAMinute) {
  struct Case {
    const char* what;
    FakeZone zone;
    std::time_t from;
    int seconds;
    int asked;  // how often the zone is asked over the run
  } cases[] = {
      {"ten minutes from a whole minute", {3600}, AMinute, 600, 10},
      {"starting inside a minute", {3600}, AMinute + 30, 60, 2},
      {"midnight inside a minute (an offset of odd seconds)", {-30}, AMidnight + 30 - 15, 30, 2},
      {"an offset change at a whole minute", {3600, AMinute, 7200}, AMinute - 90, 180, 4},
  };
  for (Case& c : cases) {
    LocalTimeOfDay timeOfDay;
    for (int i = 0; i < c.seconds; ++i) {
      const std::time_t whole = c.from + i;
      ASSERT_EQ(timeOfDay.at(whole, [&c](std::time_t t) { return c.zone(t); }),
                c.zone.timeOfDay(whole))
          << c.what << ", second " << i;
    }
    EXPECT_EQ(c.zone.asked, c.asked) << c.what;
  }
}

TEST(LocalTimeOfDay, AClockSetBackAsksTheZoneAgain) {
  FakeZone zone{0};
  LocalTimeOfDay timeOfDay;
  auto ask = [&zone](std::time_t t) { return zone(t); };
  EXPECT_EQ(timeOfDay.at(AMinute + 40, ask), zone.timeOfDay(AMinute + 40));
  EXPECT_EQ(timeOfDay.at(AMinute + 10, ask), zone.timeOfDay(AMinute + 10));
  EXPECT_EQ(zone.asked, 2);
}

}  // namespace
