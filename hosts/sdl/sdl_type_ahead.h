// Keys typed ahead from the environment: QUARNEX_KEYS holds key names
// (platform/key_names.h) separated by spaces. Each is typed when the program
// next waits for input with an empty key buffer, and once they are all
// typed the window is closed, so an installed game can be driven through a
// short session and always ends, with no display at all (SDL's dummy
// driver). Unset, it does nothing.
#pragma once

namespace sdl {

// Reads QUARNEX_KEYS; false (after a line on stderr) when it names an
// unknown key.
bool loadTypeAhead();

// From the pump of a waiting program: types the next key, or closes the
// window after the last one.
void typeAheadWhileWaiting();

}  // namespace sdl
