// Handing the edited board to play: the TargetBoard takes the cells of the
// outline, and each row's extent shrinks to the cells that are not void,
// so that a game never draws, counts or slides through the void margins.
// The target is solved by definition, so every piece counts as correct.
#include "editor/target_from_board.h"

#include "core/board.h"

namespace editor {

void buildTargetFromBoard() {
  for (int r = FirstCellRow; r <= LastCellRow; ++r) {
    const RowExtent extent = core::rowExtent(puzzle.board, r);
    for (int c = extent.first; c <= extent.last; ++c) puzzle.targetBoard[r][c] = puzzle.board[r][c];
    core::trimRowExtent(puzzle.board, r);
    puzzle.targetBoard[r][ExtentFirstColumn] = puzzle.board[r][ExtentFirstColumn];
    puzzle.targetBoard[r][ExtentLastColumn] = puzzle.board[r][ExtentLastColumn];
  }
  // The trimmed extents hold every cell that is not void, so the handles
  // and pieces are those of the outline.
  core::buildHandleList(puzzle);
  puzzle.gameState.correctCount = puzzle.gameState.pieceCount;
}

}  // namespace editor
