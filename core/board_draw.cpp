// Board geometry and drawing. Square cells sit on a 36 x 35 pitch; hexagonal
// rows are 32 apart and each starts half a cell (18 pixels) left of the row
// above, so that the six neighbours of a cell touch it.
#include "core/board_draw.h"

#include <cmath>

#include "core/board.h"
#include "core/display_flags.h"
#include "core/game_flow.h"
#include "core/keyboard_cursor.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "ui/bevel_button.h"
#include "ui/menu_bar.h"

namespace {

// Rotation handles show one mini tile in the preview, slide handles another.
constexpr int RotationMiniTile = 7;
constexpr int SlideMiniTile = 8;
constexpr int FirstSlideCode = 12;

int miniTileOf(int code) {
  if (isPiece(code)) return code;
  return code < FirstSlideCode ? RotationMiniTile : SlideMiniTile;
}

PixelPoint previewOrigin(int column, int row) {
  if (hexagonalGrid()) return {18 * column - 9 * row + 409, 16 * row + 79};
  return {18 * column + 400, 18 * row + 71};
}

int floorToInt(double value) { return static_cast<int>(std::floor(value)); }

void drawFrames() {
  drawBevel(40, 60, 600, 420);
  drawBevel(403, 400, 64, 80);   // corners exchanged: a sunken well
  drawBevel(585, 256, 410, 80);
}

void drawLabels() {
  setTextColor(7);
  locateText(18, 56);
  printText("Moves", false);
  locateText(21, 55);
  printText("Correct", false);
  locateText(24, 57);
  printText("Time", false);
  setTextColor(15);
}

}  // namespace

PixelPoint cellOrigin(int column, int row) {
  if (hexagonalGrid()) return {36 * column - 18 * row + 56, 32 * row + 65};
  return {36 * column + 38, 35 * row + 49};
}

CellPosition cellAtPoint(int x, int y) {
  if (hexagonalGrid()) {
    const int row = floorToInt((y - 65) / 32.0);
    return {floorToInt(((x - 56) / 18.0 + row) / 2.0), row};
  }
  return {floorToInt((x - 38) / 36.0), floorToInt((y - 49) / 35.0)};
}

void drawTileAt(int x, int y, int code) { putSprite(x, y, tileOffset(code), RasterOp::Pset); }

void drawCell(int column, int row) {
  const PixelPoint origin = cellOrigin(column, row);
  drawTileAt(origin.x, origin.y, Board[row][column]);
}

void drawBoard() {
  for (int r = FirstCellRow; r <= LastCellRow; ++r) {
    const RowExtent extent = rowExtent(Board, r);
    for (int c = extent.first; c <= extent.last; ++c) {
      if (!isVoid(Board[r][c]) || voidVisible == 1) drawCell(c, r);
    }
  }
}

// Xor onto the freshly cleared well, so each mini tile shows as stored.
void drawTargetPreview() {
  for (int r = FirstCellRow; r <= LastCellRow; ++r) {
    const RowExtent extent = rowExtent(TargetBoard, r);
    for (int c = extent.first; c <= extent.last; ++c) {
      const int code = TargetBoard[r][c];
      if (isVoid(code)) continue;
      const PixelPoint origin = previewOrigin(c, r);
      putSprite(origin.x, origin.y, miniTileOffset(miniTileOf(code)), RasterOp::Xor);
    }
  }
}

void drawPlayScreen() {
  screenValid = true;
  resetKeyboardCursor();
  clearScreen();
  drawFrames();
  drawTargetPreview();
  drawLabels();
  drawCounters();
  drawClock();
  drawBoard();
  drawMenuBar();
}
