// The one moment a waiting program needs to run again although nothing
// arrives from the player: the play clock's next visible change, say. A
// waiting host blocks until the next event or this deadline, whichever
// comes first, and without a deadline until the next event: nothing wakes
// a program periodically, so every loop whose screen changes with time
// must say when.
//
// The program declares it in the clock it reads (timerSeconds); a host
// reads it in its own secondsSinceMidnight. A deadline stays until it has
// come or is replaced: every pass of a waiting loop may declare it again.
// When it comes the host takes it; a host that blocks then notes it as
// activity (noteInputActivity), so the program's next polls run without
// blocking while it acts and declares the next one.
#pragma once

namespace platform {

// Program side: run again as soon as timerSeconds() reaches `timer` (a
// reading past midnight may be given as 86400 or more). Replaces the
// deadline declared before.
void wakeWhenTimerReaches(float timer);

// Host side, in the host's seconds since midnight. True while one is set.
bool wakeDeadlineSet();
// Seconds from `now` until the deadline: 0 or less once it has come, a
// huge value when none is set. Midnight is no wall: a deadline just past
// it is a few seconds away, not a day.
double secondsUntilWakeDeadline(double now);
// When the deadline has come by `now`: forgets it and returns true.
bool takeDueWakeDeadline(double now);

// The host seconds since midnight at which timerSeconds() first reads at
// least `timer` (exposed for the tests).
double hostSecondsWhenTimerReaches(float timer);

}  // namespace platform
