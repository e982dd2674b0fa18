// Game controllers through SDL's game controller API, plugged in before the
// start or at any time after: their buttons and left stick type keys into
// the key buffer (gamepad_mapping.h).
#pragma once

#include <SDL2/SDL.h>

#include "platform/gamepad_screen.h"

// Who tells what A and Start mean on the screen shown (the shell, set by the
// game's main); without one A is Enter and Start types nothing.
void setGamepadScreenQuery(GamepadScreen (*query)());

void openGamepads();
void closeGamepads();

// Takes a controller event (added, removed, button, axis); false for others.
bool takeGamepadEvent(const SDL_Event& event);
