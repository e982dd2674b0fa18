// The play clock of a game: its state and every sum on it. The status
// panel, the play loop, undo, the help viewer, saved games and the editor
// all go through these functions; none of them touches the times itself.
// The clock stands still while gameState.solvedNow is set.
#pragma once

struct GameClock {
  float startTime = 0.0f;   // the clock counts from here, seconds since midnight
  float clockNow = 0.0f;    // latest reading of a running game; frozen while solved
  float clockShown = 0.0f;  // the clockNow value last printed
  bool operator==(const GameClock&) const = default;
};

// What the status panel prints: whole minutes (the panel shows only their
// last two digits) and the seconds within the minute.
struct ClockFace {
  int minutes;
  int seconds;
};

namespace core {

// Counts from now.
void startClock();

// The board is solved: the reading stands until resumeClock.
void stopClock();

// An undo from the solved state: the clock goes on from what it showed
// when it stopped. Nothing happens while the clock runs.
void resumeClock();

// The play loop's reading of a running clock. When the timer has wrapped
// past midnight the start moves back a day, so the time counts on.
void tickClock();

// Whether the reading differs from the one last printed, and the note that
// it has been printed.
bool clockChangedSinceShown();
void noteClockShown();

// Seconds since the start, a start before midnight included.
float elapsedSeconds();
ClockFace clockFace();

// The timer reading at which the face of a running clock next changes
// (past 86400 when that is after midnight).
float nextFaceChange();

// The time of a saved game counts on from its stored minutes and seconds.
void restoreClock(int minutes, int seconds);

// The editor's game has no time.
void zeroClock();

}  // namespace core

// Keeps the time spent while it lives (the help viewer) out of the game's
// elapsed time, however its scope is left. A stopped clock is left alone:
// the time it shows must not change because the player read help, and an
// undo later resumes it from where it stood.
class ClockPause {
 public:
  ClockPause();
  ~ClockPause();
  ClockPause(const ClockPause&) = delete;
  ClockPause& operator=(const ClockPause&) = delete;

 private:
  float pausedAt;
};
