// Board geometry and drawing: where each cell's tile sits for both grid
// kinds, which cell a pixel belongs to, and drawing cells and the board.
#pragma once

#include "core/board.h"
#include "core/moves.h"

struct PixelPoint {
  int x;
  int y;
};

namespace core {

// The top-left pixel of the tile of cell (column, row) for the current grid.
PixelPoint cellOrigin(int column, int row);

// The cell whose tile or the gap right of (and below) it holds (x, y); may be
// outside the board, callers check.
CellPosition cellAtPoint(int x, int y);

// Puts the tile of `code` with its top-left pixel at (x, y).
void drawTileAt(int x, int y, int code);

// Puts the tile of the Board code of (column, row) at that cell's place.
void drawCell(int column, int row);

// The cells a move reports it wrote, each with its Board code.
void drawCells(const core::MovedCells& cells);

// Every cell inside the extents; void cells only when `voidVisible` (the
// loaded menu set's).
void drawBoard(bool voidVisible);

}  // namespace core
