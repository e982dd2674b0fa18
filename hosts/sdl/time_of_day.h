// The local time of day, in whole seconds, of the system clock's whole
// seconds. The play clock reads it several times a second, and the time
// zone's conversion (localtime_r: a search of the zone's rules and tables
// that a sleeping program no longer has in its caches) costs a waking game
// more than all the rest of reading the clock: it is done once a minute of
// the system clock, not once a second. Zones change their offset from
// universal time at whole minutes, so within one minute the local time of
// day runs on second by second; a minute that reaches the local midnight,
// a clock set back and the first reading ask the zone again. Pure and
// header-only, for the tests.
#pragma once

#include <ctime>

class LocalTimeOfDay {
 public:
  // `zone(whole)` gives the local time of day (0..86399) of a whole second;
  // it is asked only when the answer cannot be carried on from the last.
  template <typename Zone>
  int at(std::time_t whole, Zone zone) {
    if (known_ && whole >= asked_ && whole / 60 == asked_ / 60) {
      const long long carried = answer_ + (whole - asked_);
      if (carried < SecondsPerDay) return static_cast<int>(carried);
    }
    asked_ = whole;
    answer_ = zone(whole);
    known_ = asked_ >= 0;  // before 1970 the minutes are not counted the same way
    return answer_;
  }

 private:
  static constexpr long long SecondsPerDay = 86400;
  bool known_ = false;
  std::time_t asked_ = 0;
  int answer_ = 0;
};
