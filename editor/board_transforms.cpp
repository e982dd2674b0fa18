// The six board transforms. The row shifts and the flips work row by row
// inside the extents. A hexagonal Board column runs diagonally on screen
// (each row sits half a cell left of the one above), so shifting a column
// up or down also moves the picture half a cell sideways; the few codes
// that this pushes out of the outline are then put back into the holes it
// left, which keeps every shift a permutation of the outline.
#include "editor/board_transforms.h"

#include <algorithm>
#include <utility>

#include "core/board.h"

namespace editor {

namespace {

constexpr int SquareColumns = 9;
constexpr int MiddleRow = 5;

void swapCells(int c1, int r1, int c2, int r2) {
  std::swap(puzzle.board[r1][c1], puzzle.board[r2][c2]);
}

// The column's cells of rows 1..9, rotated by one: up moves row 2 to row 1
// and row 1 to row 9.
void rotateColumn(int c, bool up) {
  std::int16_t cells[LastCellRow];
  for (int r = FirstCellRow; r <= LastCellRow; ++r) cells[r - 1] = puzzle.board[r][c];
  if (up) {
    std::rotate(cells, cells + 1, cells + LastCellRow);
  } else {
    std::rotate(cells, cells + LastCellRow - 1, cells + LastCellRow);
  }
  for (int r = FirstCellRow; r <= LastCellRow; ++r) puzzle.board[r][c] = cells[r - 1];
}

void rotateColumns(int lastColumn, bool up) {
  for (int c = 1; c <= lastColumn; ++c) rotateColumn(c, up);
}

void moveRow(int r, bool left) {
  const RowExtent e = core::rowExtent(puzzle.board, r);
  if (e.first >= e.last) return;
  std::int16_t* first = &puzzle.board[r][e.first];
  std::int16_t* end = &puzzle.board[r][e.last] + 1;
  if (left) {
    std::rotate(first, first + 1, end);
  } else {
    std::rotate(first, end - 1, end);
  }
}

void mirrorRow(int r) {
  const RowExtent e = core::rowExtent(puzzle.board, r);
  int a = e.first, b = e.last;
  for (; a < b; ++a, --b) {
    const std::int16_t left = puzzle.board[r][a];
    puzzle.board[r][a] = flipped(FlipHorizontalMap, puzzle.board[r][b]);
    puzzle.board[r][b] = flipped(FlipHorizontalMap, left);
  }
  // A row of odd length keeps its middle cell in place, mirrored.
  if (a == b) puzzle.board[r][a] = flipped(FlipHorizontalMap, puzzle.board[r][a]);
}

}  // namespace

std::int16_t flipped(const FlipMap& map, std::int16_t code) {
  if (code < 0 || code >= FlipMapSize) return code;
  return map[code];
}

void flipHorizontal() {
  for (int r = FirstCellRow; r <= LastCellRow; ++r) mirrorRow(r);
}

// Rows r and 10 - r have the same length in both grids, so they exchange
// position by position from their first columns.
void flipVertical() {
  for (int r = FirstCellRow; r < MiddleRow; ++r) {
    const int mirror = BoardRows - 1 - r;
    const RowExtent top = core::rowExtent(puzzle.board, r);
    const RowExtent bottom = core::rowExtent(puzzle.board, mirror);
    for (int k = 0; top.first + k <= top.last && bottom.first + k <= bottom.last; ++k) {
      std::int16_t& a = puzzle.board[r][top.first + k];
      std::int16_t& b = puzzle.board[mirror][bottom.first + k];
      const std::int16_t upper = a;
      a = flipped(FlipVerticalMap, b);
      b = flipped(FlipVerticalMap, upper);
    }
  }
  const RowExtent middle = core::rowExtent(puzzle.board, MiddleRow);
  for (int c = middle.first; c <= middle.last; ++c) {
    puzzle.board[MiddleRow][c] = flipped(FlipVerticalMap, puzzle.board[MiddleRow][c]);
  }
}

void moveBoardLeft() {
  for (int r = FirstCellRow; r <= LastCellRow; ++r) moveRow(r, true);
}

void moveBoardRight() {
  for (int r = FirstCellRow; r <= LastCellRow; ++r) moveRow(r, false);
}

void moveBoardUp() {
  if (!core::hexagonalGrid()) {
    rotateColumns(SquareColumns, true);
    return;
  }
  rotateColumns(LastCellColumn, true);
  // Row 1 wrapped into columns 1..4 of row 9, left of its outline 5..13.
  for (int k = 1; k <= 4; ++k) swapCells(k, 9, k + 9, 9);
  // Each even row now reaches one column past its outline; that code
  // belongs at the left end of the odd row above.
  for (int k = 1; k <= 4; ++k) swapCells(k + 9, 2 * k, k, 2 * k - 1);
}

void moveBoardDown() {
  if (!core::hexagonalGrid()) {
    rotateColumns(SquareColumns, false);
    return;
  }
  rotateColumns(LastCellColumn, false);
  // Row 9 wrapped into columns 10..13 of row 1, right of its outline 1..9.
  for (int k = 1; k <= 4; ++k) swapCells(k, 1, k + 9, 1);
  // Each even row now starts one column before its outline; that code
  // belongs at the right end of the odd row below.
  for (int k = 1; k <= 4; ++k) swapCells(k + 9, 2 * k + 1, k, 2 * k);
}

}  // namespace editor
