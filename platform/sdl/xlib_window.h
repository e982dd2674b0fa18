// The game window's X connection, reached through the Xlib SDL has loaded.
//
// Waiting: SDL_WaitEventTimeout pumps the events twice and takes its locks
// around a poll of the X connection: a loop woken once a second cost 109 us
// of CPU a wake in it against 86 us here, on the machine the host is
// measured on. Here the host pumps once and polls the connection together
// with descriptors of its own (the end signals' pipe, the device watch), so
// no thread has to wake it either.
//
// Drawing: SDL's window surface is a shared-memory image that SDL sends
// with XShmPutImage and then waits for the server (XSync), a round trip at
// every present; making it costs a shared segment, its attachment and a
// fault for each of its pages. Here the changed part goes to the server as
// an XPutImage from a small buffer of the host's, and nobody waits.
//
// Without an X server (Wayland, the dummy driver), without the Xlib
// functions, or with a window whose pixels are not 32 bits of true colour,
// the host waits in SDL's wait and draws on SDL's window surface as before.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>

// True when the window is on an X server whose connection can be waited on.
bool openXlibWindow(SDL_Window* window);
void closeXlibWindow();
bool xlibWindowOpen();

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

// True when images can be put into the window: a true-colour visual whose
// pixels are 32 bits.
bool xlibCanPutImages();
// The window's pixel value of a colour.
std::uint32_t xlibPixel(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
// Queues `width` x `height` pixels (rows `pitch` pixels apart) for the
// window at (x, y), and black over a rectangle.
void xlibPutPixels(const std::uint32_t* pixels, int pitch, int x, int y, int width, int height);
void xlibFillBlack(int x, int y, int width, int height);
// Sends what is queued; with `waitForServer`, also waits until the server
// has done it (for the first frame, whose moment start-up is measured by).
void xlibSend(bool waitForServer);
