// Pull-down menus and the play-mode commands.
#pragma once

#include <span>
#include <string>

#include "platform/image_block.h"

// The 139 x 16 block of attribute 15 that start-up makes; put with Xor it
// inverts a menu item's row, and put again it restores it.
extern ImageBlock HighlightBar;

// Opens menu m of the loaded set: 0 the about box, 1..4 a pull-down menu,
// anything else nothing.
void openMenu(int m);
void pullDownMenu(int m);
void runPlayCommand(int m, int item);

// The play-mode Alt keys. True when the key opened a menu (the key is then
// finished); false when it ran a command or is not one of them.
bool menuShortcut(const std::string& key);

// An Alt key that opens a menu of the loaded set, by its scan code.
struct MenuKey {
  int scanCode;
  int menu;
};

// Opens the menu of the extended key `key` when `keys` lists its scan code;
// true when it did.
bool openMenuForKey(const std::string& key, std::span<const MenuKey> keys);
