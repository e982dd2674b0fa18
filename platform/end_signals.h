// SIGTERM, SIGINT and SIGHUP (logout, shutdown, kill, Ctrl+C) taken as a
// request to end the program at once. The handler only notes the signal
// and writes a byte to a pipe; the host notices the note at its next poll
// and a thread of its own blocked on the pipe wakes its event wait, so the
// work (rescuing a changed game, ending) is done outside the handler.
//
// On Windows the requests are the console's: Ctrl+C and Ctrl+Break (as
// SIGINT), closing the console, logging off and shutting down (as SIGTERM).
// Their handler runs on a thread of its own, notes the request and calls
// the waker the host set; for the last three it then holds the system off
// (which ends the process when the handler returns) while the program
// rescues and ends. end_signals_posix.cpp and end_signals_windows.cpp are
// the two systems' ways.
#pragma once

#include <string>

namespace platform {

// Installs the handlers. False when the pipe cannot be made; the signals
// then keep their default effect.
bool catchEndSignals();

// Installs the handlers as catchEndSignals does and has `wake` called once,
// after the first request, outside any signal handler: on POSIX systems by
// a thread of its own that waits on the pipe, on Windows on the console
// handler's thread. The host passes what wakes its event wait.
bool catchEndSignalsAndWake(void (*wake)());

}  // namespace platform

// SIGHUP's number on POSIX systems, for a hang-up noticed otherwise (a
// display gone); Windows has no such signal.
inline constexpr int HangUpSignal = 1;

namespace platform {

// The first of the signals that came, 0 while none has.
int caughtEndSignal();

// Readable once a signal has come; -1 before catchEndSignals, and always on
// Windows, which has the waker instead.
int endSignalWakeDescriptor();

// Windows: called on the handler's thread after a request is noted, to wake
// the host's event wait (nullptr: none). Unused on POSIX systems, whose
// handler may call nothing but async-signal-safe functions.
void setEndSignalWaker(void (*waker)());

// The request as the player knows it: "SIGTERM", "SIGINT", "SIGHUP",
// "signal N"; on Windows "Ctrl+C" and "the end of the session".
std::string endSignalName(int signal);

// The default effect back and the pipe closed (tests).
void releaseEndSignals();

}  // namespace platform
