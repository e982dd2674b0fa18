// Waiting on the X server's connection itself instead of in SDL's event
// wait. SDL_WaitEventTimeout pumps the events twice and takes its locks
// around a poll of that same connection: a loop woken once a second cost
// 109 us of CPU a wake in it against 86 us here, on the machine the host is
// measured on. Here the host pumps once and polls the connection together
// with descriptors of its own (the end signals' pipe, the device watch), so
// no thread has to wake it either. Without an X server (Wayland, the dummy driver) or without
// Xlib's XPending, the host waits in SDL's wait as before.
#pragma once

#include <SDL2/SDL.h>

// True when the window is on an X server whose connection can be waited on.
bool openDisplayWait(SDL_Window* window);
void closeDisplayWait();

// What ended a wait.
struct DisplayWake {
  bool display = false;                // the server sent something, or Xlib holds it already
  bool first = false, second = false;  // the descriptors given
};

// Blocks until the server sends something, one of two descriptors (-1:
// none) becomes readable, or `milliseconds` pass (negative: no limit).
// Output Xlib holds is sent first; a wait with input already read by Xlib
// returns at once.
DisplayWake waitOnDisplay(int milliseconds, int first, int second);
