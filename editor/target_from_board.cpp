// Handing the edited board to play: the TargetBoard takes the cells of the
// outline, and each row's extent shrinks to the cells that are not void,
// so that a game never draws, counts or slides through the void margins.
// The target is solved by definition, so every piece counts as correct.
#include "editor/target_from_board.h"

#include "core/board.h"

void buildTargetFromBoard() {
  for (int r = FirstCellRow; r <= LastCellRow; ++r) {
    const RowExtent extent = rowExtent(Board, r);
    for (int c = extent.first; c <= extent.last; ++c) TargetBoard[r][c] = Board[r][c];
    trimRowExtent(Board, r);
    TargetBoard[r][ExtentFirstColumn] = Board[r][ExtentFirstColumn];
    TargetBoard[r][ExtentLastColumn] = Board[r][ExtentLastColumn];
  }
  // The trimmed extents hold every cell that is not void, so the handles
  // and pieces are those of the outline.
  core::buildHandleList(puzzle);
  gameState.correctCount = gameState.pieceCount;
}
