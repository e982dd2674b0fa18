// Where a menu number of the loaded set leads, and the Alt keys that open
// the menus.
#pragma once

#include <span>
#include <string>

namespace ui {

// Opens menu m of the loaded set: 0 the set's icon menu, 1..4 a pull-down
// menu, anything else nothing.
void openMenu(int m);

}  // namespace ui

// An Alt key that opens a menu of the loaded set, by its scan code.
struct MenuKey {
  int scanCode;
  int menu;
};

namespace ui {

// Opens the menu of the extended key `key` when `keys` lists its scan code;
// true when it did.
bool openMenuForKey(const std::string& key, std::span<const MenuKey> keys);

}  // namespace ui
