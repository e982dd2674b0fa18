// The SDL window: shows the frame, integer-scaled and letterboxed, at most
// once per display refresh, and the system cursor when the program shows
// its pointer.
#pragma once

#include <SDL2/SDL.h>

#include "hosts/sdl/command_line.h"
#include "hosts/sdl/letterbox.h"

namespace sdl {

// How the window starts (the command line's --scale, --fullscreen, --window);
// set before the display opens.
void setDisplayOptions(const DisplayOptions& options);

// Whether the environment names a display (DISPLAY, WAYLAND_DISPLAY) or a
// video driver (SDL_VIDEODRIVER).
bool displayNamed();

// False, after a line on stderr saying what to set, when no display can be
// had.
bool openVideo();
void closeVideo();
// At the program's end: out of sight, for the process's end to close.
void hideWindow();

// Presents the frame when it differs from the one presented last (or the
// window needs drawing again) and a refresh has passed since the last present.
void presentIfDue();
// Seconds until a deferred present may happen; a huge value when none waits.
double secondsUntilPresent();
// A frame with something on it (the title) has reached the window.
bool litFramePresented();
// The program is waiting: the cursor takes the program's shown state.
void settleCursor();

void takeWindowEvent(const SDL_WindowEvent& event);
void toggleFullScreen();

// A window position to a screen pixel, through the letterbox bars.
ScreenPoint windowPointToScreen(int x, int y);

}  // namespace sdl
