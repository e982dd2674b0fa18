// The keyboard with its type-ahead buffer. A key with a character arrives as
// that one character (code page 437); a key without one as two characters,
// character 0 and the key's scan code.
#pragma once

#include <deque>
#include <string>

#include "platform/pc_keys.h"

// The characters of the keys the dialogs and menus answer to besides
// letters and digits.
namespace ControlKey {
constexpr char CtrlC = 3, Backspace = 8, Tab = 9, Enter = 13, Escape = 27;
}

// The second character of a key without one of its own.
namespace ScanCode {
constexpr int Home = 71, Up = 72, PageUp = 73, Left = 75, Right = 77, End = 79, Down = 80,
              PageDown = 81, Insert = 82, Delete = 83;

// Alt+letter: the scan code of the letter's key, for 'A'..'Z'.
constexpr int altLetter(char upper) { return pcKeys::LetterScanCodes[upper - 'A']; }

// F1..F12 (n 1..12): 59..68, then the two the later keyboards added.
constexpr int functionKey(int n) { return n <= 10 ? 58 + n : 122 + n; }
constexpr int F1 = functionKey(1), F2 = functionKey(2);
}  // namespace ScanCode

// The type-ahead buffer: keys wait here, in order, until readKey takes them.
struct KeyboardModel {
  std::deque<std::string> keyBuffer;
  bool operator==(const KeyboardModel&) const = default;
};

extern KeyboardModel keyboardModel;

namespace platform {

// Never waits: the next key, or an empty text when none is waiting.
std::string readKey();

// Host side: appends one key (one or two characters) to the buffer.
void pushKey(const std::string& key);
bool keyWaiting();
void clearKeyBuffer();  // tests

}  // namespace platform
