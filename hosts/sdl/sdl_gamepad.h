// Game controllers through SDL's game controller API, plugged in before the
// start or at any time after: their buttons and left stick type keys into
// the key buffer (gamepad_mapping.h), as the shell says they mean on the
// screen shown (shell/screen_for_gamepad.h).
#pragma once

#include <SDL2/SDL.h>

namespace sdl {

void openGamepads();
void closeGamepads();

// Around each of the host's waits for events, which lasts `seconds`
// (infinity for "until an event"): while no controller is open, a short
// wait does not look for new ones, and every few seconds the game looks
// after one. The device-added events that finds are in SDL's queue after.
void gamepadsBeforeWait(double seconds);
void gamepadsAfterWait();

// Takes a controller event (added, removed, button, axis); false for others.
bool takeGamepadEvent(const SDL_Event& event);

}  // namespace sdl
