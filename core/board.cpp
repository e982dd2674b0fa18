// The board model: the two grids, their row extents, the handle list and
// the copy that starts a game.
#include "core/board.h"

#include <algorithm>

// Boards are described by a first and last column kept in each row of the grid itself, and the
// loops over cells here reach them through rowExtent. A game starts in two steps: buildHandleList
// scans the target for handles and pieces, then startFromTarget copies the target and takes its
// correct count from that piece count, so the scan must come first.
constinit Puzzle puzzle;

namespace core {

RowExtent rowExtent(const BoardGrid& grid, int row) {
  // An empty row stored as 20..0 stays 20..0 here, so loops from first to last make no pass.
  return {std::max<int>(grid[row][ExtentFirstColumn], 1),
          std::min<int>(grid[row][ExtentLastColumn], LastCellColumn)};
}

// Integer division makes hexagonal rows alternate between nine and eight cells: row 1 gives 1..9,
// row 2 gives 2..9, row 9 gives 5..13.
RowExtent fullRowExtent(int kind, int row) {
  if (kind == 0) return {1, 9};
  // Each hexagonal row starts half a cell further left on screen, so its
  // outline moves one column right every second row.
  return {(row + 2) / 2, (row + 17) / 2};
}

void setFullRowExtents(BoardGrid& grid, int kind) {
  for (int r = FirstCellRow; r <= LastCellRow; ++r) {
    const RowExtent extent = fullRowExtent(kind, r);
    grid[r][ExtentFirstColumn] = static_cast<std::int16_t>(extent.first);
    grid[r][ExtentLastColumn] = static_cast<std::int16_t>(extent.last);
  }
}

void trimRowExtent(BoardGrid& grid, int row) {
  // 20 lies beyond column 13, so it doubles as the mark that no cell has been found yet.
  std::int16_t first = EmptyRowFirst, last = EmptyRowLast;
  const RowExtent extent = rowExtent(grid, row);
  for (int c = extent.first; c <= extent.last; ++c) {
    if (isVoid(grid[row][c])) continue;
    last = static_cast<std::int16_t>(c);
    if (first == EmptyRowFirst) first = static_cast<std::int16_t>(c);
  }
  grid[row][ExtentFirstColumn] = first;
  grid[row][ExtentLastColumn] = last;
}

void clearGrid(BoardGrid& grid) {
  for (BoardRow& row : grid) row.fill(VoidCode);
}

void buildHandleList(Puzzle& p) {
  GameState& g = p.gameState;
  g.handleCount = 0;
  g.pieceCount = 0;
  for (int r = FirstCellRow; r <= LastCellRow; ++r) {
    const RowExtent extent = rowExtent(p.targetBoard, r);
    for (int c = extent.first; c <= extent.last; ++c) {
      const int code = p.targetBoard[r][c];
      if (isHandle(code)) {
        // Counting up before storing keeps the list 1-based; at most 9 x 13 = 117 entries fit its
        // 118 places.
        const int k = ++g.handleCount;
        p.handleList.column[k] = static_cast<std::int16_t>(c);
        p.handleList.row[k] = static_cast<std::int16_t>(r);
      } else if (isPiece(code)) {
        ++g.pieceCount;
      }
    }
  }
}

void copyTargetIntoBoard(Puzzle& p) {
  // Only cells inside the extents are copied below, so without this the previous game's codes
  // would remain outside them.
  clearGrid(p.board);
  for (int r = FirstCellRow; r <= LastCellRow; ++r) {
    p.board[r][ExtentFirstColumn] = p.targetBoard[r][ExtentFirstColumn];
    p.board[r][ExtentLastColumn] = p.targetBoard[r][ExtentLastColumn];
    const RowExtent extent = rowExtent(p.targetBoard, r);
    for (int c = extent.first; c <= extent.last; ++c) p.board[r][c] = p.targetBoard[r][c];
  }
}

void startFromTarget(Puzzle& p) {
  copyTargetIntoBoard(p);
  p.gameState.correctCount = p.gameState.pieceCount;
}

void resetBoardState() { puzzle = Puzzle{}; }

}  // namespace core
