// The commands of the play set's menus. Those that leave the game (New, New
// Board..., Open Board..., Edit Board, Exit) first give the player the
// chance to save a modified game, and then throw their state change, which
// leaves the menu and the play loop behind.
#include "play/play_commands.h"

#include "core/board.h"
#include "core/display_flags.h"
#include "core/undo_lists.h"
#include "help/help_viewer.h"
#include "platform/control_flow.h"
#include "platform/pointer.h"
#include "platform/shut_down.h"
#include "platform/sound.h"
#include "play/play_menus.h"
#include "play/undo.h"
#include "storage/game_files.h"
#include "storage/high_scores.h"
#include "storage/preferences.h"
#include "storage/preferences_dialog.h"

namespace {

void runQuarnexCommand(int item) {
  switch (item) {
    case QuarnexItem::New:  // the same TargetBoard, shuffled again
      if (!askFirst()) return;
      throw StateChange{AppState::NewGame};
    case QuarnexItem::NewBoard:
      if (!askFirst()) return;
      throw StateChange{AppState::BoardSelection};
    case QuarnexItem::Open:  // also when nothing was read, the game goes on
      if (!askFirst()) return;
      openGame();
      // The top-level loop enters play afresh; calling enterPlay here would
      // nest a new play loop inside this menu and the old play loop.
      throw StateChange{AppState::Playing};
    case QuarnexItem::OpenBoard:
      if (!askFirst()) return;
      if (openBoard()) throw StateChange{AppState::NewGame};
      return;
    case QuarnexItem::Save: saveGame(currentFileName); return;
    case QuarnexItem::SaveAs: saveGame(""); return;  // an empty name makes saveGame ask
    case QuarnexItem::EditBoard:
      screenValid = false;
      if (!askFirst()) return;
      throw StateChange{AppState::Editing};
    case QuarnexItem::Exit:
      if (!askFirst()) return;
      shutDown();
    default: return;
  }
}

// The preference switches the whole menu off, keys included.
void runMoveCommand(int item) {
  if (preferences.undoEnabled == 0) return;
  switch (item) {
    case MoveItem::Undo:
      if (moveHistory.undoCount > 0) undoMove();
      return;
    case MoveItem::Redo:
      if (moveHistory.redoCount > 0) redoMove();
      return;
    case MoveItem::UndoAll: undoAll(); return;
    case MoveItem::RedoAll: redoAll(); return;
    default: return;
  }
}

void runOptionsCommand(int item) {
  switch (item) {
    case OptionsItem::Sound: soundOn = 1 - soundOn; return;
    case OptionsItem::Preferences: preferencesDialog(); return;
    case OptionsItem::Keyboard: keyboardMode = 1; return;
    case OptionsItem::Mouse:  // without a pointer device the keyboard stays in charge
      if (noPointerDevice == 0) keyboardMode = 0;
      return;
    default: return;
  }
}

void runHelpCommand(int item) {
  switch (item) {
    case PlayHelpItem::HighScore:  // only the built-in boards keep best results
      if (gameState.boardNumber > 0) showHighScore();
      return;
    case PlayHelpItem::Help: showHelp(); return;
    default: return;
  }
}

}  // namespace

void runPlayCommand(int m, int item) {
  switch (m) {
    case PlayMenu::Quarnex: runQuarnexCommand(item); return;
    case PlayMenu::Move: runMoveCommand(item); return;
    case PlayMenu::Options: runOptionsCommand(item); return;
    case PlayMenu::Help: runHelpCommand(item); return;
    default: return;
  }
}
