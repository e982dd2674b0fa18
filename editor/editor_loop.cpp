// The Editing state: how a board comes into the editor, and the editor's
// polling loop. A fresh board restarts the state through the top-level
// loop instead of nesting another editor loop inside the menu that asked
// for it.
#include "editor/editor_loop.h"

#include "core/board.h"
#include "core/builtin_boards.h"
#include "core/display_flags.h"
#include "core/game_clock.h"
#include "core/undo_lists.h"
#include "editor/edit_menus.h"
#include "editor/editor_input.h"
#include "editor/editor_screen.h"
#include "filing/board_files.h"
#include "filing/game_files.h"
#include "platform/control_flow.h"

EditorState editorState;

namespace editor {

namespace {

constexpr int BlankHexagonalBoard = -1, BlankSquareBoard = -2;

void startFresh() {
  puzzle.gameState.moveCount = 0;
  puzzle.gameState.modified = false;
  gameFileNames.currentFileName.clear();
  editorState.brush = 0;
  moveHistory.undoCount = 0;
  moveHistory.redoCount = 0;
  puzzle.gameState.boardNumber = 0;  // never a built-in board
  core::zeroClock();
}

[[noreturn]] void editorLoop() {
  for (;;) play::screenPass(EditorScreenInput);
}

}  // namespace

void copyTargetIntoEditor() {
  // Void outside the outline, so a board file saved from here holds only
  // the edited cells, whatever board the Board held before.
  core::clearGrid(puzzle.board);
  core::setFullRowExtents(puzzle.board, puzzle.gridKind);
  for (int r = FirstCellRow; r <= LastCellRow; ++r) {
    const RowExtent extent = core::rowExtent(puzzle.board, r);
    for (int c = extent.first; c <= extent.last; ++c) puzzle.board[r][c] = puzzle.targetBoard[r][c];
  }
}

void enterEditor() {
  loadEditMenuSet();
  copyTargetIntoEditor();
  startFresh();
  editorLoop();
}

void newEditorBoard() {
  // The blank boards' own grid-kind entry is not used: the grid stays.
  core::loadBuiltInBoard(core::hexagonalGrid() ? BlankHexagonalBoard : BlankSquareBoard);
  displayFlags.screenValid = false;
  throw StateChange{AppState::Editing};
}

void resetEditor() { editorState = EditorState{}; }

}  // namespace editor
