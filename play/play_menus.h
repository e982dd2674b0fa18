// The play menu set: the menus of the Playing state, how their items look
// as the game stands, and loading the set.
#pragma once

#include "ui/menu_bar.h"

// The menus of the bar by their number, and each menu's items by their
// position in its table; the separators keep their positions unnamed. The
// dispatcher, the grey-item rules and the shortcuts all use these names.
namespace PlayMenu {
enum Number : int { Quarnex = 1, Move = 2, Options = 3, Help = 4 };
}
namespace QuarnexItem {
enum Position : int {
  New = 1,
  NewBoard = 2,
  Open = 4,
  OpenBoard = 5,
  Save = 7,
  SaveAs = 8,
  EditBoard = 10,
  Exit = 12
};
}
namespace MoveItem {
enum Position : int { Undo = 1, Redo = 2, UndoAll = 4, RedoAll = 5 };
}
namespace OptionsItem {
enum Position : int { Sound = 1, Preferences = 3, Keyboard = 5, Mouse = 6 };
}
namespace PlayHelpItem {
enum Position : int { HighScore = 1, Help = 3 };
}

extern const MenuSet PlayMenuSet;

// Makes the play set the loaded one; void cells are then hidden.
void loadPlayMenuSet();

// Back to the start-up state: the play set loaded, voidVisible 0.
void resetMenuSets();
