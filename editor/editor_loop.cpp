// The Editing state: how a board comes into the editor, and the editor's
// polling loop. A fresh board restarts the state through the top-level
// loop instead of nesting another editor loop inside the menu that asked
// for it.
#include "editor/editor_loop.h"

#include <string>

#include "core/board.h"
#include "core/builtin_boards.h"
#include "core/display_flags.h"
#include "core/game_clock.h"
#include "core/undo_lists.h"
#include "editor/edit_menus.h"
#include "editor/editor_input.h"
#include "editor/editor_screen.h"
#include "platform/control_flow.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "play/keyboard_cursor.h"
#include "storage/board_files.h"
#include "storage/game_files.h"

EditorState editorState;

namespace {

constexpr int BlankHexagonalBoard = -1, BlankSquareBoard = -2;

void startFresh() {
  gameState.moveCount = 0;
  gameState.modified = false;
  currentFileName.clear();
  brush = 0;
  moveHistory.undoCount = 0;
  moveHistory.redoCount = 0;
  gameState.boardNumber = 0;  // never a built-in board
  zeroClock();
}

void editorPass() {
  if (!screenValid) drawEditorScreen();
  showKeyboardCursor();
  const std::string key = readKey();
  if (!key.empty()) {
    removeKeyboardCursor();
    handleEditorKey(key);
    return;
  }
  showPointer();
  // In keyboard mode the buttons do nothing here.
  if (mouseStatus(0) == 0 || keyboardMode != 0) return;
  mouseHide();
  handleEditorPress();
}

[[noreturn]] void editorLoop() {
  for (;;) editorPass();
}

}  // namespace

void copyTargetIntoEditor() {
  // Void outside the outline, so a board file saved from here holds only
  // the edited cells, whatever board the Board held before.
  clearGrid(Board);
  setFullRowExtents(Board, gridKind);
  for (int r = FirstCellRow; r <= LastCellRow; ++r) {
    const RowExtent extent = rowExtent(Board, r);
    for (int c = extent.first; c <= extent.last; ++c) Board[r][c] = TargetBoard[r][c];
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
  loadBuiltInBoard(hexagonalGrid() ? BlankHexagonalBoard : BlankSquareBoard);
  screenValid = false;
  throw StateChange{AppState::Editing};
}

void resetEditor() { editorState = EditorState{}; }
