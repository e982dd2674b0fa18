// The commands of the edit set's menus. Those that throw the board away
// (New, Open..., Play, Exit, a change of grid) first offer to save a
// modified board; Cancel leaves without asking. Play and Cancel go to a
// new game with the play set loaded again; Exit ends the program.
#include "editor/edit_commands.h"

#include "core/board.h"
#include "core/board_draw.h"
#include "core/display_flags.h"
#include "editor/board_transforms.h"
#include "editor/editor_loop.h"
#include "editor/target_from_board.h"
#include "help/help_viewer.h"
#include "platform/control_flow.h"
#include "platform/shut_down.h"
#include "play/play_menus.h"
#include "storage/board_files.h"
#include "storage/game_files.h"

namespace {

enum EditMenuNumber : int { EditMenu = 1, BoardMenu = 2, GridMenu = 3, HelpMenu = 4 };
enum GridItem : int { HexItem = 1, SquareItem = 2 };

[[noreturn]] void leaveForNewGame() {
  loadPlayMenuSet();
  gameState.boardNumber = 0;
  throw StateChange{AppState::NewGame};
}

void openIntoEditor() {
  if (!confirmDiscardBoard()) return;
  openBoard();
  brush = 0;  // also when nothing was opened
  // An empty name means nothing was read; the board stays as it was.
  if (!fileName.empty()) copyTargetIntoEditor();
}

void runEditMenuCommand(int item) {
  switch (item) {
    case 1:  // New: the screen is redrawn even when the question is cancelled
      screenValid = false;
      if (confirmDiscardBoard()) newEditorBoard();
      return;
    case 3:
      openIntoEditor();
      return;
    case 5:  // Save
      fileName = currentFileName;
      saveBoard();
      return;
    case 6:  // Save As...: an empty name makes saveBoard ask
      fileName.clear();
      saveBoard();
      return;
    case 8:  // Play
      if (!confirmDiscardBoard()) return;
      buildTargetFromBoard();
      leaveForNewGame();
    case 10:  // Cancel: no handle, so the new game goes back to the selection
      gameState.handleCount = 0;
      leaveForNewGame();
    case 12:  // Exit
      if (confirmDiscardBoard()) shutDown();
      return;
    default:
      return;
  }
}

// Every Board command counts as a change, also one that leaves the board
// as it was, and redraws the board whatever the item.
void runBoardCommand(int item) {
  gameState.modified = true;
  switch (item) {
    case 1: flipHorizontal(); break;
    case 2: flipVertical(); break;
    case 4: moveBoardLeft(); break;
    case 5: moveBoardRight(); break;
    case 6: moveBoardUp(); break;
    case 7: moveBoardDown(); break;
    default: break;
  }
  drawBoard();
}

// A change of grid always starts an empty board.
void runGridCommand(int item) {
  if (item != HexItem && item != SquareItem) return;
  screenValid = false;
  const int currentItem = hexagonalGrid() ? HexItem : SquareItem;
  if (item == currentItem || !confirmDiscardBoard()) return;
  gridKind = item == HexItem ? 1 : 0;
  newEditorBoard();
}

}  // namespace

void runEditCommand(int m, int item) {
  switch (m) {
    case EditMenu: runEditMenuCommand(item); return;
    case BoardMenu: runBoardCommand(item); return;
    case GridMenu: runGridCommand(item); return;
    case HelpMenu:
      if (item == 1) showHelp();
      return;
    default: return;
  }
}
