// The play clock's sums: readings come from the timer (seconds since
// midnight, wrapping there), so every difference allows for one midnight.
#include "core/game_clock.h"

#include <cmath>

#include "core/board.h"
#include "platform/clock_random.h"

namespace core {

namespace {

GameClock& gameClock() { return puzzle.gameState.clock; }

// The start as seen from the latest reading: a day earlier once the timer
// has wrapped past midnight.
float startSeenFromNow() {
  const GameClock& c = gameClock();
  return c.clockNow < c.startTime ? c.startTime - static_cast<float>(SecondsPerDay) : c.startTime;
}

// Moves the clock on by the time that passed since `since` without counting
// it: the start follows the reading.
void skipTimeSince(float since) {
  const float now = platform::timerSeconds();
  gameClock().startTime += now - since;
  gameClock().clockNow = now;
}

}  // namespace

void startClock() { gameClock().startTime = gameClock().clockNow = platform::timerSeconds(); }

void stopClock() { puzzle.gameState.solvedNow = true; }

void resumeClock() {
  if (!puzzle.gameState.solvedNow) return;
  // clockNow moves on with the start: an undo that leaves the board solved
  // again stops the clock at once, and that stop must show the same time,
  // not the stale reading.
  puzzle.gameState.solvedNow = false;
  skipTimeSince(gameClock().clockNow);
}

void tickClock() {
  if (puzzle.gameState.solvedNow) return;
  gameClock().clockNow = platform::timerSeconds();
  gameClock().startTime = startSeenFromNow();
}

bool clockChangedSinceShown() { return gameClock().clockNow != gameClock().clockShown; }

void noteClockShown() { gameClock().clockShown = gameClock().clockNow; }

float elapsedSeconds() { return gameClock().clockNow - startSeenFromNow(); }

ClockFace clockFace() {
  const float elapsed = elapsedSeconds();
  const int minutes = static_cast<int>(std::floor(elapsed / 60.0f));
  return {minutes, static_cast<int>(std::floor(elapsed)) % 60};
}

float nextFaceChange() {
  const float start = startSeenFromNow();
  const float shown = std::floor(gameClock().clockNow - start);
  float next = start + shown + 1.0f;
  // The sum is rounded; the reading there must show the next second.
  while (std::floor(next - start) <= shown) next = std::nextafter(next, HUGE_VALF);
  return next;
}

void restoreClock(int minutes, int seconds) {
  const float now = platform::timerSeconds();
  gameClock().clockNow = now;
  gameClock().startTime = now - minutes * 60.0f - seconds;
}

void zeroClock() { gameClock().startTime = gameClock().clockNow = 0.0f; }

}  // namespace core

ClockPause::ClockPause() : pausedAt(platform::timerSeconds()) {}

ClockPause::~ClockPause() {
  if (!puzzle.gameState.solvedNow) core::skipTimeSince(pausedAt);
}
