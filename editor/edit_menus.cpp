// The editor's menu set as a constant table; only the Grid menu checks an
// item.
#include "editor/edit_menus.h"

#include "core/board.h"
#include "core/display_flags.h"
#include "editor/edit_commands.h"
#include "play/about_box.h"

namespace {

// The Grid menu marks the grid of the board being edited.
MenuItemLook editItemLook(int m, int i) {
  MenuItemLook look;
  look.checked = m == EditMenu::Grid && i == (hexagonalGrid() ? GridItem::Hex : GridItem::Square);
  return look;
}

}  // namespace

// clang-format off
const MenuSet EditMenuSet{{{
    {"Edit", 12,
     {"", "New", "-", "Open...", "-", "Save", "Save As...", "-", "Play", "-",
      "Cancel", "-", "Exit"},
     {0, 1, 0, 1, 0, 1, 6, 0, 1, 0, 1, 0, 2}},
    {"Board", 7,
     {"", "Flip Horizontal", "Flip Vertical", "-", "Move Left", "Move Right",
      "Move Up", "Move Down "},
     {0, 6, 6, 0, 6, 6, 6, 6}},
    {"Grid", 2,
     {"", "Hex", "Square"},
     {0, 1, 1}},
    {"Help", 1,
     {"", "Help"},
     {0, 1}},
}}, editItemLook, runEditCommand, showAboutBox};
// clang-format on

void loadEditMenuSet() {
  loadMenuSet(EditMenuSet);
  voidVisible = 1;
}
