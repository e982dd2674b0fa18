// The commands of the edit set's menus. Those that throw the board away
// (New, Open..., Play, Exit, a change of grid) first offer to save a
// modified board; Cancel leaves without asking. Play and Cancel go to a
// new game with the play set loaded again; Exit ends the program.
#include "editor/edit_commands.h"

#include "core/board.h"
#include "core/board_draw.h"
#include "core/display_flags.h"
#include "editor/board_transforms.h"
#include "editor/edit_menus.h"
#include "editor/editor_loop.h"
#include "editor/target_from_board.h"
#include "filing/board_files.h"
#include "filing/game_files.h"
#include "help/help_viewer.h"
#include "platform/control_flow.h"
#include "platform/shut_down.h"
#include "play/play_menus.h"
#include "ui/menu_bar.h"

namespace editor {

namespace {

[[noreturn]] void leaveForNewGame() {
  play::loadPlayMenuSet();
  puzzle.gameState.boardNumber = 0;
  throw StateChange{AppState::NewGame};
}

void openIntoEditor() {
  if (!filing::confirmDiscardBoard()) return;
  const bool opened = filing::openBoard();
  editorState.brush = 0;               // also when nothing was opened
  if (opened) copyTargetIntoEditor();  // otherwise the board stays as it was
}

void runEditMenuCommand(int command) {
  switch (command) {
    case EditCommand::New:  // the screen is redrawn even when the question is cancelled
      displayFlags.screenValid = false;
      if (filing::confirmDiscardBoard()) newEditorBoard();
      return;
    case EditCommand::Open: openIntoEditor(); return;
    case EditCommand::Save: filing::saveBoard(gameFileNames.currentFileName); return;
    case EditCommand::SaveAs: filing::saveBoard(""); return;  // an empty name makes saveBoard ask
    case EditCommand::Play:
      if (!filing::confirmDiscardBoard()) return;
      buildTargetFromBoard();
      leaveForNewGame();
    case EditCommand::Cancel:  // no handle, so the new game goes back to the selection
      puzzle.gameState.handleCount = 0;
      leaveForNewGame();
    case EditCommand::Exit:
      if (filing::confirmDiscardBoard()) platform::shutDown();
      return;
    default: return;
  }
}

// Every Board command counts as a change, also one that leaves the board
// as it was, and redraws the board whatever the item.
void runBoardCommand(int command) {
  puzzle.gameState.modified = true;
  switch (command) {
    case EditCommand::FlipHorizontal: flipHorizontal(); break;
    case EditCommand::FlipVertical: flipVertical(); break;
    case EditCommand::MoveLeft: moveBoardLeft(); break;
    case EditCommand::MoveRight: moveBoardRight(); break;
    case EditCommand::MoveUp: moveBoardUp(); break;
    case EditCommand::MoveDown: moveBoardDown(); break;
    default: break;
  }
  core::drawBoard(ui::loadedMenuSet().voidVisible);
}

// A change of grid always starts an empty board.
void runGridCommand(int command) {
  if (command != EditCommand::Hex && command != EditCommand::Square) return;
  displayFlags.screenValid = false;
  const int current = core::hexagonalGrid() ? EditCommand::Hex : EditCommand::Square;
  if (command == current || !filing::confirmDiscardBoard()) return;
  puzzle.gridKind = command == EditCommand::Hex ? 1 : 0;
  newEditorBoard();
}

}  // namespace

void runEditCommand(int m, int command) {
  switch (m) {
    case EditMenu::Edit: runEditMenuCommand(command); return;
    case EditMenu::Board: runBoardCommand(command); return;
    case EditMenu::Grid: runGridCommand(command); return;
    case EditMenu::Help:
      if (command == EditCommand::Help) help::showHelp();
      return;
    default: return;
  }
}

}  // namespace editor
