// SIGTERM, SIGINT and SIGHUP (logout, shutdown, kill, Ctrl+C) taken as a
// request to end the program at once. The handler only notes the signal
// and writes a byte to a pipe; the host notices the note at its next poll
// and a thread of its own blocked on the pipe wakes its event wait, so the
// work (rescuing a changed game, ending) is done outside the handler.
#pragma once

// Installs the handlers. False when the pipe cannot be made; the signals
// then keep their default effect.
bool catchEndSignals();

// The first of the signals that came, 0 while none has.
int caughtEndSignal();

// Readable once a signal has come; -1 before catchEndSignals.
int endSignalWakeDescriptor();

// The default effect back and the pipe closed (tests).
void releaseEndSignals();
