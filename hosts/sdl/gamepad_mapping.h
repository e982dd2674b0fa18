// A gamepad as the keyboard: the d-pad and the left stick are the arrow
// keys, A the key that clicks or confirms on the screen shown, B Esc, Start
// the key that opens the first menu, Back Alt+X. Header-only and using only
// SDL's constants, so the tests check the table without a pad.
#pragma once

#include <SDL2/SDL_gamecontroller.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/gamepad_screen.h"
#include "platform/keyboard.h"
#include "platform/pc_keys.h"

enum class PadKey { None, Up, Down, Left, Right, Confirm, Cancel, FirstMenu, Exit };

struct PadButtonKey {
  SDL_GameControllerButton button;
  PadKey key;
};

inline constexpr PadButtonKey PadButtonKeys[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadKey::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadKey::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadKey::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadKey::Right},
    {SDL_CONTROLLER_BUTTON_A, PadKey::Confirm},
    {SDL_CONTROLLER_BUTTON_B, PadKey::Cancel},
    {SDL_CONTROLLER_BUTTON_START, PadKey::FirstMenu},
    {SDL_CONTROLLER_BUTTON_BACK, PadKey::Exit},
};

namespace sdl {

inline PadKey padKeyOfButton(int button) {
  for (const PadButtonKey& entry : PadButtonKeys)
    if (entry.button == button) return entry.key;
  return PadKey::None;
}

// The key-buffer text the pad key types on this screen; empty for none.
inline std::string padKeyText(PadKey key, const GamepadScreen& screen) {
  constexpr int AltXLetter = 'x' - 'a';
  switch (key) {
    case PadKey::Up: return pcKeys::extended(ScanCode::Up);
    case PadKey::Down: return pcKeys::extended(ScanCode::Down);
    case PadKey::Left: return pcKeys::extended(ScanCode::Left);
    case PadKey::Right: return pcKeys::extended(ScanCode::Right);
    case PadKey::Confirm: return screen.cursorClicks ? " " : "\r";
    case PadKey::Cancel: return "\x1b";
    case PadKey::FirstMenu: return screen.firstMenuKey;
    case PadKey::Exit: return pcKeys::altLetter(AltXLetter);
    case PadKey::None: return {};
  }
  return {};
}

}  // namespace sdl

// The left stick counts as an arrow once pushed past half its travel along
// its main axis, and lets go only under a quarter, so a stick resting near
// the line never types a stream of arrows.
inline constexpr int StickPressed = 16384;
inline constexpr int StickReleased = 8192;

namespace sdl {

// The arrow the stick at (x, y) holds (SDL axes: y grows downwards), given
// the one it held before.
inline PadKey stickDirection(int x, int y, PadKey held) {
  const int reach = std::max(std::abs(x), std::abs(y));
  if (held != PadKey::None && reach >= StickReleased) {
    const bool stillHeld = (held == PadKey::Left && x <= -StickReleased) ||
                           (held == PadKey::Right && x >= StickReleased) ||
                           (held == PadKey::Up && y <= -StickReleased) ||
                           (held == PadKey::Down && y >= StickReleased);
    if (stillHeld) return held;
  }
  if (reach < StickPressed) return PadKey::None;
  if (std::abs(x) >= std::abs(y)) return x < 0 ? PadKey::Left : PadKey::Right;
  return y < 0 ? PadKey::Up : PadKey::Down;
}

}  // namespace sdl
