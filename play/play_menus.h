// The play menu set: the menus of the Playing state, how their items look
// as the game stands, and loading the set.
#pragma once

#include "ui/menu_bar.h"

// The menus of the bar by their number, and the commands of their items;
// each item's row in the table names its command, so the dispatcher, the
// grey-item rules and the shortcuts never count positions.
namespace PlayMenu {
enum Number : int { Quarnex = 1, Move = 2, Options = 3, Help = 4 };
}
namespace PlayCommand {
enum Id : int {
  None = 0,  // a separator
  New,
  NewBoard,
  Open,
  OpenBoard,
  Save,
  SaveAs,
  EditBoard,
  Exit,
  Undo,
  Redo,
  UndoAll,
  RedoAll,
  Sound,
  Preferences,
  Keyboard,
  Mouse,
  HighScore,
  Help
};
}

extern const MenuSet PlayMenuSet;

namespace play {

// Makes the play set the loaded one; void cells are then hidden.
void loadPlayMenuSet();

// Back to the start-up state: the play set loaded.
void resetMenuSets();

}  // namespace play
