// The commands of the play set's menus. Those that leave the game (New, New
// Board..., Open Board..., Edit Board, Exit) first give the player the
// chance to save a modified game, and then throw their state change, which
// leaves the menu and the play loop behind.
#include "play/play_commands.h"

#include "core/board.h"
#include "core/display_flags.h"
#include "core/undo_lists.h"
#include "filing/game_files.h"
#include "filing/high_scores.h"
#include "filing/preferences_dialog.h"
#include "help/help_viewer.h"
#include "platform/control_flow.h"
#include "platform/pointer.h"
#include "platform/shut_down.h"
#include "platform/sound.h"
#include "play/play_menus.h"
#include "play/undo.h"
#include "storage/preferences.h"

namespace play {

namespace {

void runQuarnexCommand(int command) {
  switch (command) {
    case PlayCommand::New:  // the same TargetBoard, shuffled again
      if (!filing::askFirst()) return;
      throw StateChange{AppState::NewGame};
    case PlayCommand::NewBoard:
      if (!filing::askFirst()) return;
      throw StateChange{AppState::BoardSelection};
    case PlayCommand::Open:  // also when nothing was read, the game goes on
      if (!filing::askFirst()) return;
      filing::openGame();
      // The top-level loop enters play afresh; calling enterPlay here would
      // nest a new play loop inside this menu and the old play loop.
      throw StateChange{AppState::Playing};
    case PlayCommand::OpenBoard:
      if (!filing::askFirst()) return;
      if (filing::openBoard()) throw StateChange{AppState::NewGame};
      return;
    case PlayCommand::Save: filing::saveGame(gameFileNames.currentFileName); return;
    case PlayCommand::SaveAs: filing::saveGame(""); return;  // an empty name makes saveGame ask
    case PlayCommand::EditBoard:
      displayFlags.screenValid = false;
      if (!filing::askFirst()) return;
      throw StateChange{AppState::Editing};
    case PlayCommand::Exit:
      if (!filing::askFirst()) return;
      platform::shutDown();
    default: return;
  }
}

// The preference switches the whole menu off, keys included.
void runMoveCommand(int command) {
  if (!preferencesState.preferences.undoEnabled) return;
  switch (command) {
    case PlayCommand::Undo:
      if (moveHistory.undoCount > 0) undoMove();
      return;
    case PlayCommand::Redo:
      if (moveHistory.redoCount > 0) redoMove();
      return;
    case PlayCommand::UndoAll: undoAll(); return;
    case PlayCommand::RedoAll: redoAll(); return;
    default: return;
  }
}

void runOptionsCommand(int command) {
  switch (command) {
    case PlayCommand::Sound: soundModel.soundOn = !soundModel.soundOn; return;
    case PlayCommand::Preferences: filing::preferencesDialog(); return;
    case PlayCommand::Keyboard: pointerModel.keyboardMode = true; return;
    case PlayCommand::Mouse:  // without a pointer device the keyboard stays in charge
      if (!pointerModel.noPointerDevice) pointerModel.keyboardMode = false;
      return;
    default: return;
  }
}

void runHelpCommand(int command) {
  switch (command) {
    case PlayCommand::HighScore:  // only the built-in boards keep best results
      if (puzzle.gameState.boardNumber > 0) filing::showHighScore();
      return;
    case PlayCommand::Help: help::showHelp(); return;
    default: return;
  }
}

}  // namespace

void runPlayCommand(int m, int command) {
  switch (m) {
    case PlayMenu::Quarnex: runQuarnexCommand(command); return;
    case PlayMenu::Move: runMoveCommand(command); return;
    case PlayMenu::Options: runOptionsCommand(command); return;
    case PlayMenu::Help: runHelpCommand(command); return;
    default: return;
  }
}

}  // namespace play
