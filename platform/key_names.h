// The names of keys as people write them ("Enter", "Alt+X", "a"), turned
// into key-buffer text; replay scripts and the game's typed-ahead keys use
// the same names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The key-buffer text of a key name, or empty when there is no such key:
// a single character, Enter, Esc, Backspace, Tab, Space, Up, Down, Left,
// Right, Home, End, PgUp, PgDn, Ins, Del, Ctrl+A..Ctrl+Z, Alt+A..Alt+Z.
// Names are taken whatever their case.
std::string keyNamed(std::string_view name);

// Key names separated by spaces, as key-buffer texts; nothing, with `error`
// naming the first unknown name, when one is unknown.
std::vector<std::string> keysNamed(std::string_view names, std::string& error);

}  // namespace platform
