// A pull-down menu of the loaded set: choosing in it, and choosing then
// running the set's command. The choosing half stands apart so the choice
// itself can be looked at.
#pragma once

#include "platform/image_block.h"

// The 139 x 16 block of attribute 15 that start-up makes; put with Xor it
// inverts a menu item's row, and put again it restores it.
extern ImageBlock highlightBar;

namespace ui {

// No highlight bar: start-up has not made it yet.
void resetHighlightBar();

}  // namespace ui

struct MenuChoice {
  // The menu the choice was made in; 0 when the player went on to the icon
  // menu, and anything outside 0..4 when he went on to no menu at all.
  int menu = 0;
  int item = 0;  // 0: nothing chosen (a separator may be chosen by a click)
};

namespace ui {

// Shows menu m (1..4), lets the player choose, walking to neighbouring
// menus as he asks, and closes the menu again, leaving the screen as it
// was. Runs nothing.
MenuChoice chooseFromMenu(int m);

// chooseFromMenu, then the loaded set's command for the chosen item.
void pullDownMenu(int m);

}  // namespace ui
