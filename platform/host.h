// The seam between the game and the machine it runs on. The platform model
// (frame, palette, key buffer, pointer state, sound queue) is plain code in
// platform/; a host only moves data in and out of it. Exactly one host is
// linked into each program: hosts/sdl for the game, hosts/web for the
// browser, hosts/scripted for the tests and quarnex-replay. There is no
// runtime switch.
//
// A host follows five rules:
// * Waiting: when pump is called with `idle` and nothing is waiting, it
//   blocks until the next input event or the program's wake deadline
//   (platform/wake_deadline.h), whichever comes first, and with no
//   deadline until the next event: no fixed interval. Its own needs (a
//   present held back to the display's refresh, resting a sound device)
//   may end the wait earlier. When the deadline has come it calls
//   takeDueWakeDeadline and then noteInputActivity, so the program's next
//   polls do not block while it acts and declares the next one.
// * One look at the host's event source per wakeup: the events a wait
//   brings are taken without asking the source again.
// * A close request (the window's close button) calls the close handler
//   from inside pump and goes on after it returns: the program asks its
//   question over whatever shows and carries on where it was.
// * A request to end at once (a signal) calls the end handler from inside
//   pump or sleep, which ends the program without a question.
// * A warning that the host may be stopped without notice (the browser's
//   page hidden, which a browser may then discard) calls the keep handler
//   from inside the next pump, never from inside a handler it called; pump
//   goes on when it returns.
#pragma once

namespace host {

// Opens the window (or whatever shows the frame). False when no display can
// be had; start-up turns that into "Quarnex requires VGA.".
bool openDisplay();

// Closes the display on the way out (setScreenMode Text).
void closeDisplay();

// Called by every readKey and mouseStatus. Takes pending events into the key
// buffer and the pointer state (at most one button transition per call),
// presents the frame when it changed since the last present, and, when
// `idle` is true and nothing is waiting, blocks as the rules above say.
void pump(bool idle);

// Seconds since local midnight, as a real, wrapping at midnight.
double secondsSinceMidnight();

// Lets time pass: the host's own sleep (virtual in the scripted host).
// Presents the frame first when it changed, so paced sequences are seen.
void sleep(double seconds);

// Whether a pointer device (mouse) is attached.
bool pointerDevicePresent();

// True once the player has asked to close the window. Stays set.
bool quitRequested();

// What a close request does. pump calls the handler when one is installed
// and goes on when it returns; without one (nullptr, the start-up value)
// pump ends the program by throwing ProgramEnd{0}.
void setCloseHandler(void (*handler)());

// A failure that ends the program, shown where a desktop player sees it: in
// a message window when a display can show one (started from a menu, the
// player has no terminal). The caller prints it on the terminal as well.
void showFailure(const char* message);

// Called after the program has replaced one of the player's files. False
// when the host could not keep the change (a browser's storage refused it):
// the write then counts as failed. Hosts whose files are the disk's say true.
bool filesChanged();
// What a request to end at once does. The handler gets the signal's number
// (0 when the request is no signal) and must not return; without one
// (the start-up value), or when it returns, pump throws
// ProgramEnd{128 + signal}.
void setEndHandler(void (*handler)(int signal));

// What a warning that the host may be stopped without notice does: the
// handler keeps the player's changed work and returns, changing nothing the
// player sees. Without one (nullptr, the start-up value) nothing happens.
void setKeepHandler(void (*handler)());

}  // namespace host
