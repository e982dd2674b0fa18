// The program's next deadline, kept in the poll state in the host's clock,
// so that a host can compare it with its own reading without knowing the
// PC timer's ticks.
#include "platform/wake_deadline.h"

#include <cmath>

#include "platform/clock_random.h"
#include "platform/poll.h"

namespace platform {

namespace {

constexpr double TicksPerSecond = 18.2;
constexpr double NoDeadline = 1e30;
// Past a tick's exact start, so rounding can never put the reading one
// tick short of the deadline.
constexpr double PastTheTick = 1e-7;

}  // namespace

double hostSecondsWhenTimerReaches(float timer) {
  double wanted = timer;
  if (wanted >= SecondsPerDay) wanted -= SecondsPerDay;
  if (wanted <= 0) return 0;
  double tick = std::floor(wanted * TicksPerSecond);
  // A few steps at most: the tick found first may be a little short of it.
  for (;; tick += 1) {
    double seconds = tick / TicksPerSecond + PastTheTick;
    // No tick of the day reads that much: the next reading is midnight's.
    if (seconds >= SecondsPerDay) return 0;
    if (timerFromSeconds(seconds) >= static_cast<float>(wanted)) return seconds;
  }
}

void wakeWhenTimerReaches(float timer) {
  pollState.wakeDeadlineSeconds = hostSecondsWhenTimerReaches(timer);
  pollState.wakeDeadlineSet = true;
}

bool wakeDeadlineSet() { return pollState.wakeDeadlineSet; }

double secondsUntilWakeDeadline(double now) {
  if (!pollState.wakeDeadlineSet) return NoDeadline;
  double left = std::fmod(pollState.wakeDeadlineSeconds - now, SecondsPerDay);
  if (left >= SecondsPerDay / 2) left -= SecondsPerDay;
  if (left < -SecondsPerDay / 2) left += SecondsPerDay;
  return left;
}

bool takeDueWakeDeadline(double now) {
  if (!pollState.wakeDeadlineSet || secondsUntilWakeDeadline(now) > 0) return false;
  pollState.wakeDeadlineSet = false;
  return true;
}

}  // namespace platform
