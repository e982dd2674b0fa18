// The seam between the game and the machine it runs on. The platform model
// (frame, palette, key buffer, pointer state, sound queue) is plain code in
// platform/; a host only moves data in and out of it. Exactly one host is
// linked into each program: platform/sdl for the game, platform/scripted for
// the tests and quarnex-replay. There is no runtime switch.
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
// `idle` is true and nothing is waiting, blocks up to about 50 ms for an
// event instead of letting the program spin.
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

// What a close request does. pump calls the handler when one is installed;
// without one (nullptr, the start-up value) pump ends the program by
// throwing ProgramEnd{0}.
void setCloseHandler(void (*handler)());

// A failure that ends the program, shown where a desktop player sees it: in
// a message window when a display can show one (started from a menu, the
// player has no terminal). The caller prints it on the terminal as well.
void showFailure(const char* message);

// Called after the program has replaced one of the player's files. False
// when the host could not keep the change (a browser's storage refused it):
// the write then counts as failed. Hosts whose files are the disk's say true.
bool filesChanged();

}  // namespace host
