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

namespace play {

namespace {

// The Move menu's three rules all apply; elsewhere one rule at most fits.
MenuItemLook playItemLook(int m, int command) {
  // Worked out afresh from the live game state at each call, so nothing here needs updating after
  // a move or a changed setting. An item that no rule matches keeps the defaults of MenuItemLook.
  MenuItemLook look;
  if (m == PlayMenu::Move) {
    const bool undoEmpty = moveHistory.undoCount <= 0;
    const bool redoEmpty = moveHistory.redoCount <= 0;
    // With undoCount 0, redoCount 2 and undo enabled, Undo and Undo All are grey while both Redo
    // items are not. With the preference off all four are grey, matching runMoveCommand, which
    // then ignores them; the test for None keeps the separator out of that rule.
    look.grey = ((command == PlayCommand::Undo || command == PlayCommand::UndoAll) && undoEmpty) ||
                ((command == PlayCommand::Redo || command == PlayCommand::RedoAll) && redoEmpty) ||
                (command != PlayCommand::None && !preferencesState.preferences.undoEnabled);
  } else if (command == PlayCommand::HighScore) {
    look.grey = puzzle.gameState.boardNumber == 0;
  } else if (command == PlayCommand::Sound) {
    look.checked = soundModel.soundOn;
  } else if (command == PlayCommand::Keyboard) {
    // Keyboard and Mouse read the same flag, so exactly one of them is checked.
    look.checked = pointerModel.keyboardMode;
  } else if (command == PlayCommand::Mouse) {
    look.checked = !pointerModel.keyboardMode;
    // Needs `checked` set first: Mouse is grey only in keyboard mode without a pointer device, the
    // case where runOptionsCommand leaves the mode alone.
    look.grey = !look.checked && pointerModel.noPointerDevice;
  }
  return look;
}

// One row an item, top to bottom.
constexpr MenuItem QuarnexItems[] = {
    {"New", 'N', PlayCommand::New},
    {"New Board...", 'B', PlayCommand::NewBoard},
    MenuSeparator,
    {"Open...", 'O', PlayCommand::Open},
    {"Open Board...", 'd', PlayCommand::OpenBoard},
    MenuSeparator,
    {"Save", 'S', PlayCommand::Save},
    {"Save As...", 'A', PlayCommand::SaveAs},
    MenuSeparator,
    {"Edit Board", 'E', PlayCommand::EditBoard},
    MenuSeparator,
    {"Exit", 'x', PlayCommand::Exit},
};
constexpr MenuItem MoveItems[] = {
    {"Undo", 'U', PlayCommand::Undo},        {"Redo", 'R', PlayCommand::Redo},        MenuSeparator,
    {"Undo All", 'A', PlayCommand::UndoAll}, {"Redo All", 'd', PlayCommand::RedoAll},
};
// Sound toggles, but Keyboard and Mouse each set a mode, so choosing the checked one changes
// nothing.
constexpr MenuItem OptionsItems[] = {
    {"Sound", 'S', PlayCommand::Sound},
    MenuSeparator,
    {"Preferences...", 'P', PlayCommand::Preferences},
    MenuSeparator,
    {"Keyboard", 'K', PlayCommand::Keyboard},
    {"Mouse", 'M', PlayCommand::Mouse},
};
constexpr MenuItem HelpItems[] = {
    {"High Score", 'S', PlayCommand::HighScore},
    MenuSeparator,
    {"Help", 'H', PlayCommand::Help},
};

}  // namespace

}  // namespace play

// The rows must keep the order of PlayMenu::Number, Quarnex 1 to Help 4, because the look and
// command functions tell menus apart by that number.
const MenuSet PlayMenuSet{{{
                              {"Quarnex", play::QuarnexItems},
                              {"Move", play::MoveItems},
                              {"Options", play::OptionsItems},
                              {"Help", play::HelpItems},
                          }},
                          play::playItemLook,
                          play::runPlayCommand,
                          play::showAboutBox,
                          false};

namespace play {

// drawPlayScreen takes its menu set from the loaded one, so load this before drawing.
void loadPlayMenuSet() { ui::loadMenuSet(PlayMenuSet); }

void resetMenuSets() { loadPlayMenuSet(); }

}  // namespace play
