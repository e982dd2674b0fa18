// Host keys to the DOS key codes of the key buffer: one character for a key
// that has one (code page 437), or character 0 and the PC scan code for a key
// without one. Pure functions of a small event record, header-only and using
// only SDL's key constants, so the tests can check them without a window.
//
// SDL reports a typed key twice: as a key-down and, for printable keys, as
// text input. Keys without a character (and Ctrl/Alt combinations, and the
// keypad) are taken from the key-down; plain characters from the text input,
// which knows the keyboard layout and dead keys. A text input is dropped when
// the key-down that typed it already gave a key or carried Ctrl or Alt, so
// nothing arrives twice and Alt+A does not also type "a".
#pragma once

#include <SDL2/SDL_keycode.h>

#include <string>
#include <string_view>

#include "platform/cp437.h"
#include "platform/keyboard.h"
#include "platform/pc_keys.h"

struct HostKeyEvent {
  bool isText = false;  // a text input rather than a key-down
  // The key-down; for a text input, the key-down that typed it (if any).
  SDL_Keycode key = SDLK_UNKNOWN;
  SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
  Uint16 mod = KMOD_NONE;
  std::string_view text;  // UTF-8, for a text input
};

namespace keymap {

using pcKeys::extended;

inline std::string navigationKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_UP: return extended(ScanCode::Up);
    case SDLK_DOWN: return extended(ScanCode::Down);
    case SDLK_LEFT: return extended(ScanCode::Left);
    case SDLK_RIGHT: return extended(ScanCode::Right);
    case SDLK_HOME: return extended(ScanCode::Home);
    case SDLK_END: return extended(ScanCode::End);
    case SDLK_PAGEUP: return extended(ScanCode::PageUp);
    case SDLK_PAGEDOWN: return extended(ScanCode::PageDown);
    case SDLK_INSERT: return extended(ScanCode::Insert);
    case SDLK_DELETE: return extended(ScanCode::Delete);
    case SDLK_F1:
    case SDLK_F2:
    case SDLK_F3:
    case SDLK_F4:
    case SDLK_F5:
    case SDLK_F6:
    case SDLK_F7:
    case SDLK_F8:
    case SDLK_F9:
    case SDLK_F10:
    case SDLK_F11:
    case SDLK_F12: return extended(ScanCode::functionKey(static_cast<int>(key - SDLK_F1) + 1));
    default: return {};
  }
}

// The keypad by its physical key, so it does not matter what the layout
// calls it. Num Lock gives digits; Shift inverts Num Lock, as on the PC.
inline std::string keypadKey(SDL_Scancode scancode, Uint16 mod) {
  struct Pad {
    SDL_Scancode scancode;
    char digit;
    int scanCode;  // without Num Lock; 0 for none
  };
  // clang-format off
  static constexpr Pad Pads[] = {
      {SDL_SCANCODE_KP_0, '0', ScanCode::Insert}, {SDL_SCANCODE_KP_1, '1', ScanCode::End},
      {SDL_SCANCODE_KP_2, '2', ScanCode::Down},   {SDL_SCANCODE_KP_3, '3', ScanCode::PageDown},
      {SDL_SCANCODE_KP_4, '4', ScanCode::Left},   {SDL_SCANCODE_KP_5, '5', 0},
      {SDL_SCANCODE_KP_6, '6', ScanCode::Right},  {SDL_SCANCODE_KP_7, '7', ScanCode::Home},
      {SDL_SCANCODE_KP_8, '8', ScanCode::Up},     {SDL_SCANCODE_KP_9, '9', ScanCode::PageUp},
      {SDL_SCANCODE_KP_PERIOD, '.', ScanCode::Delete},
  };
  // clang-format on
  bool numLock = ((mod & KMOD_NUM) != 0) != ((mod & KMOD_SHIFT) != 0);
  for (const Pad& pad : Pads) {
    if (pad.scancode != scancode) continue;
    if (numLock) return std::string(1, pad.digit);
    return pad.scanCode ? extended(pad.scanCode) : std::string{};
  }
  return {};
}

// The key a key-down gives by itself; empty when it gives none or when its
// character comes with the text input.
inline std::string keyDownKey(SDL_Keycode key, SDL_Scancode scancode, Uint16 mod) {
  bool ctrl = (mod & KMOD_CTRL) != 0;
  bool alt = (mod & KMOD_ALT) != 0;
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "\r";
    case SDLK_ESCAPE: return "\x1b";
    case SDLK_BACKSPACE: return "\b";
    case SDLK_TAB: return "\t";
    default: break;
  }
  if (std::string nav = navigationKey(key); !nav.empty()) return nav;
  if (std::string pad = keypadKey(scancode, mod); !pad.empty()) return pad;
  if (key >= SDLK_a && key <= SDLK_z && ctrl != alt) {
    int letter = static_cast<int>(key - SDLK_a);
    return ctrl ? pcKeys::ctrlLetter(letter) : pcKeys::altLetter(letter);
  }
  return {};
}

// The key-buffer text an event gives: one key for a key-down, every PC
// character of the text for a text input. Empty when it gives nothing.
inline std::string keyBufferText(const HostKeyEvent& event) {
  if (!event.isText) return keyDownKey(event.key, event.scancode, event.mod);
  if ((event.mod & (KMOD_CTRL | KMOD_ALT)) != 0) return {};
  if (!keyDownKey(event.key, event.scancode, event.mod).empty()) return {};
  return cp437::fromUtf8(event.text);
}

// Alt+Enter switches between the window and full screen instead of typing.
inline bool isFullScreenToggle(const HostKeyEvent& event) {
  return !event.isText && (event.key == SDLK_RETURN || event.key == SDLK_KP_ENTER) &&
         (event.mod & KMOD_ALT) != 0;
}

}  // namespace keymap
