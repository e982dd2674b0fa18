// The play menu set as a constant table, with the rules that grey or check
// its items.
#include "play/play_menus.h"

#include "core/board.h"
#include "core/display_flags.h"
#include "core/undo_lists.h"
#include "platform/pointer.h"
#include "platform/sound.h"
#include "play/about_box.h"
#include "play/play_commands.h"
#include "storage/preferences.h"

namespace {

// The Move menu's three rules all apply; elsewhere one rule at most fits.
MenuItemLook playItemLook(int m, int i) {
  // Positions that no branch below matches keep the default look.
  MenuItemLook look;
  if (m == PlayMenu::Move) {
    const bool undoEmpty = moveHistory.undoCount <= 0;
    const bool redoEmpty = moveHistory.redoCount <= 0;
    // The preference greys named items only, so the separator line has to be told apart by its
    // text.
    const bool separator = PlayMenuSet.menu(PlayMenu::Move).items[i] == "-";
    // With undoCount 0, redoCount 2 and undoEnabled 1, Undo and Undo All are grey while Redo and
    // Redo All are not; undoEnabled 0 greys all four whatever the counts.
    look.grey = ((i == MoveItem::Undo || i == MoveItem::UndoAll) && undoEmpty) ||
                ((i == MoveItem::Redo || i == MoveItem::RedoAll) && redoEmpty) ||
                (!separator && preferences.undoEnabled == 0);
  } else if (m == PlayMenu::Help && i == PlayHelpItem::HighScore) {
    look.grey = gameState.boardNumber == 0;
  } else if (m == PlayMenu::Options && i == OptionsItem::Sound) {
    look.checked = soundOn == 1;
  } else if (m == PlayMenu::Options && i == OptionsItem::Keyboard) {
    look.checked = keyboardMode == 1;
  } else if (m == PlayMenu::Options && i == OptionsItem::Mouse) {
    look.checked = keyboardMode == 0;
    // Grey only while the keyboard is in charge and there is no pointer device, the case in which
    // runOptionsCommand refuses the switch. A checked Mouse item is never grey.
    look.grey = !look.checked && noPointerDevice == 1;
  }
  return look;
}

}  // namespace

// clang-format off
const MenuSet PlayMenuSet{{{
    {"Quarnex", 12,
     {"", "New", "New Board...", "-", "Open...", "Open Board...", "-", "Save",
      "Save As...", "-", "Edit Board", "-", "Exit"},
     {0, 1, 5, 0, 1, 10, 0, 1, 6, 0, 1, 0, 2}},
    {"Move", 5,
     {"", "Undo", "Redo", "-", "Undo All", "Redo All"},
     {0, 1, 1, 0, 6, 3}},
    {"Options", 6,
     {"", "Sound", "-", "Preferences...", "-", "Keyboard", "Mouse"},
     {0, 1, 0, 1, 0, 1, 1}},
    {"Help", 3,
     {"", "High Score", "-", "Help"},
     {0, 6, 0, 1}},
}}, playItemLook, runPlayCommand, showAboutBox};
// clang-format on

void loadPlayMenuSet() {
  loadMenuSet(PlayMenuSet);
  // Loading the set also clears this flag, so a caller that wants void cells shown must set it
  // after this call.
  voidVisible = 0;
}

void resetMenuSets() { loadPlayMenuSet(); }
