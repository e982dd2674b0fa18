// Browser keys to the DOS key codes of the key buffer, the same codes the
// SDL host gives. A browser key-down carries `key`, what the layout and Num
// Lock made of it ("a", "é", "Enter", "ArrowUp", "4" on the keypad), and
// `code`, the physical key ("KeyA"), so one event gives one key and there is
// no separate text event to pair with it. Pure and header-only, for the tests.
#pragma once

#include <string>
#include <string_view>

#include "platform/cp437.h"
#include "platform/keyboard.h"
#include "platform/pc_keys.h"

struct WebKeyEvent {
  std::string_view key;   // KeyboardEvent.key, UTF-8
  std::string_view code;  // KeyboardEvent.code
  bool ctrl = false, alt = false, meta = false;
};

namespace webkeys {

using pcKeys::extended;

// Keys with a name of their own; the keypad arrives here too when Num Lock
// is off, since the browser names it by what it does. The function keys
// carry the PC's scan codes (F11 and F12 came later, hence 133 and 134).
inline std::string namedKey(std::string_view key) {
  struct Named {
    std::string_view name;
    int scanCode;  // 0: the key is the character below
    char character;
  };
  static constexpr Named Keys[] = {
      {"Enter", 0, '\r'},
      {"Escape", 0, '\x1b'},
      {"Backspace", 0, '\b'},
      {"Tab", 0, '\t'},
      {"ArrowUp", ScanCode::Up, 0},
      {"ArrowDown", ScanCode::Down, 0},
      {"ArrowLeft", ScanCode::Left, 0},
      {"ArrowRight", ScanCode::Right, 0},
      {"Home", ScanCode::Home, 0},
      {"End", ScanCode::End, 0},
      {"PageUp", ScanCode::PageUp, 0},
      {"PageDown", ScanCode::PageDown, 0},
      {"Insert", ScanCode::Insert, 0},
      {"Delete", ScanCode::Delete, 0},
      {"F1", 59, 0},
      {"F2", 60, 0},
      {"F3", 61, 0},
      {"F4", 62, 0},
      {"F5", 63, 0},
      {"F6", 64, 0},
      {"F7", 65, 0},
      {"F8", 66, 0},
      {"F9", 67, 0},
      {"F10", 68, 0},
      {"F11", 133, 0},
      {"F12", 134, 0},
  };
  for (const Named& named : Keys) {
    if (named.name != key) continue;
    return named.scanCode ? extended(named.scanCode) : std::string(1, named.character);
  }
  return {};
}

// The letter 0..25 of a Ctrl or Alt combination, or -1. The layout's letter
// when it gives one, else the physical key's, so Alt+A opens the same menu
// where Alt turns the key into another character.
inline int comboLetter(std::string_view key, std::string_view code) {
  if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') return key[0] - 'a';
  if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z') return key[0] - 'A';
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
    return code[3] - 'A';
  return -1;
}

// Exactly one Unicode character: a printable key rather than a name.
inline bool isOneCharacter(std::string_view key) {
  if (key.empty()) return false;
  std::size_t at = 0;
  cp437::nextUtf8(key, at);
  return at == key.size();
}

// The key-buffer text of a key-down; empty when the game has no use for it.
// Ctrl and Alt together are AltGr on some systems, which types a character
// other than the key's own letter, as in the SDL host; with a plain letter
// they are nothing. With the system key (Meta) held, the key is the
// browser's or the desktop's.
inline std::string keyBufferText(const WebKeyEvent& event) {
  if (event.meta) return {};
  if (std::string named = namedKey(event.key); !named.empty()) return named;
  if (event.ctrl != event.alt) {
    int letter = comboLetter(event.key, event.code);
    if (letter < 0) return {};
    return event.ctrl ? pcKeys::ctrlLetter(letter) : pcKeys::altLetter(letter);
  }
  if (!isOneCharacter(event.key)) return {};
  if (event.ctrl && comboLetter(event.key, {}) >= 0) return {};
  return cp437::fromUtf8(event.key);
}

// Alt+Enter switches between the page and full screen instead of typing.
inline bool isFullScreenToggle(const WebKeyEvent& event) {
  return event.key == "Enter" && event.alt && !event.ctrl && !event.meta;
}

}  // namespace webkeys
