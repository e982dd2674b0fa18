// The editor's menu set: the menus of the Editing state and loading them.
#pragma once

#include "ui/menu_bar.h"

// The menus of the bar by their number, and each menu's items by their
// position in its table; the separators keep their positions unnamed. The
// dispatcher, the check rule and the Alt+X key all use these names.
namespace EditMenu {
enum Number : int { Edit = 1, Board = 2, Grid = 3, Help = 4 };
}
namespace EditItem {
enum Position : int { New = 1, Open = 3, Save = 5, SaveAs = 6, Play = 8, Cancel = 10, Exit = 12 };
}
namespace BoardItem {
enum Position : int {
  FlipHorizontal = 1,
  FlipVertical = 2,
  MoveLeft = 4,
  MoveRight = 5,
  MoveUp = 6,
  MoveDown = 7
};
}
namespace GridItem {
enum Position : int { Hex = 1, Square = 2 };
}
namespace EditHelpItem {
enum Position : int { Help = 1 };
}

extern const MenuSet EditMenuSet;

// Makes the edit set the loaded one; void cells are then drawn.
void loadEditMenuSet();
