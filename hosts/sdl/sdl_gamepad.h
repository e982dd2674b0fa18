// Game controllers through SDL's game controller API, plugged in before the
// start or at any time after: their buttons and left stick type keys into
// the key buffer (gamepad_mapping.h), as the shell says they mean on the
// screen shown (shell/screen_for_gamepad.h).
#pragma once

#include <SDL2/SDL.h>

namespace sdl {

void openGamepads();
void closeGamepads();

// Takes a controller event (added, removed, button, axis); false for others.
bool takeGamepadEvent(const SDL_Event& event);

}  // namespace sdl
