// Handing the edited board to play: the TargetBoard takes the cells of the
// outline, and each row's extent shrinks to the cells that are not void,
// so that a game never draws, counts or slides through the void margins.
// The target is solved by definition, so every piece counts as correct.
#include "editor/target_from_board.h"

#include "core/board.h"

void buildTargetFromBoard() {
  for (int r = FirstCellRow; r <= LastCellRow; ++r) {
    std::int16_t first = EmptyRowFirst, last = EmptyRowLast;
    const RowExtent extent = rowExtent(Board, r);
    for (int c = extent.first; c <= extent.last; ++c) {
      const std::int16_t code = Board[r][c];
      TargetBoard[r][c] = code;
      if (isVoid(code)) continue;
      last = static_cast<std::int16_t>(c);
      if (first == EmptyRowFirst) first = static_cast<std::int16_t>(c);
    }
    Board[r][ExtentFirstColumn] = TargetBoard[r][ExtentFirstColumn] = first;
    Board[r][ExtentLastColumn] = TargetBoard[r][ExtentLastColumn] = last;
  }
  // The trimmed extents hold every cell that is not void, so the handles
  // and pieces are those of the outline.
  buildHandleList();
  gameState.correctCount = gameState.pieceCount;
}
