// Board geometry and drawing. Square cells sit on a 36 x 35 pitch; hexagonal
// rows are 32 apart and each starts half a cell (18 pixels) left of the row
// above, so that the six neighbours of a cell touch it.
#include "core/board_draw.h"

#include "core/board.h"
#include "platform/floor_division.h"
#include "platform/picture.h"
#include "platform/screen.h"

namespace core {

PixelPoint cellOrigin(int column, int row) {
  if (hexagonalGrid()) return {36 * column - 18 * row + 56, 32 * row + 65};
  return {36 * column + 38, 35 * row + 49};
}

CellPosition cellAtPoint(int x, int y) {
  if (hexagonalGrid()) {
    // A row starts half a cell (18 pixels) left of the one above it.
    const int row = platform::floorDivide(y - 65, 32);
    return {platform::floorDivide(x - 56 + 18 * row, 36), row};
  }
  return {platform::floorDivide(x - 38, 36), platform::floorDivide(y - 49, 35)};
}

void drawTileAt(int x, int y, int code) {
  platform::putSprite(x, y, platform::tileOffset(code), RasterOp::Pset);
}

void drawCell(int column, int row) {
  const PixelPoint origin = cellOrigin(column, row);
  drawTileAt(origin.x, origin.y, puzzle.board[row][column]);
}

void drawCells(const core::MovedCells& cells) {
  for (const CellPosition& cell : cells) drawCell(cell.column, cell.row);
}

void drawBoard(bool voidVisible) {
  for (int r = FirstCellRow; r <= LastCellRow; ++r) {
    const RowExtent extent = rowExtent(puzzle.board, r);
    for (int c = extent.first; c <= extent.last; ++c) {
      if (!isVoid(puzzle.board[r][c]) || voidVisible) drawCell(c, r);
    }
  }
}

}  // namespace core
