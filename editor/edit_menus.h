// The editor's menu set: the menus of the Editing state and loading them.
#pragma once

#include "ui/menu_bar.h"

// The menus of the bar by their number, and the commands of their items;
// each item's row in the table names its command, so the dispatcher, the
// check rule and the Alt+X key never count positions.
namespace EditMenu {
enum Number : int { Edit = 1, Board = 2, Grid = 3, Help = 4 };
}
namespace EditCommand {
enum Id : int {
  None = 0,  // a separator
  New,
  Open,
  Save,
  SaveAs,
  Play,
  Cancel,
  Exit,
  FlipHorizontal,
  FlipVertical,
  MoveLeft,
  MoveRight,
  MoveUp,
  MoveDown,
  Hex,
  Square,
  Help
};
}

extern const MenuSet EditMenuSet;

namespace editor {

// Makes the edit set the loaded one; void cells are then drawn.
void loadEditMenuSet();

}  // namespace editor
