// The play screen: the frames and wells, the labels of the status panel,
// and the target's small picture, whose rows follow the board's grid at
// half its pitch.
#include "play/play_screen.h"

#include "core/board.h"
#include "core/board_draw.h"
#include "core/display_flags.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "play/keyboard_cursor.h"
#include "play/status_panel.h"
#include "ui/bevel_button.h"
#include "ui/menu_bar.h"

namespace play {

namespace {

// Rotation handles show one mini tile in the preview, slide handles another.
constexpr int RotationMiniTile = 7;
constexpr int SlideMiniTile = 8;

int miniTileOf(int code) {
  if (core::isPiece(code)) return code;
  return core::isRotationHandle(code) ? RotationMiniTile : SlideMiniTile;
}

PixelPoint previewOrigin(int column, int row) {
  if (core::hexagonalGrid()) return {18 * column - 9 * row + 409, 16 * row + 79};
  return {18 * column + 400, 18 * row + 71};
}

void drawFrames() {
  ui::drawBevel(40, 60, 600, 420);
  ui::drawBevel(403, 400, 64, 80);  // corners exchanged: a sunken well
  ui::drawBevel(585, 256, 410, 80);
}

void drawLabels() {
  platform::setTextColor(7);
  platform::locateText(18, 56);
  platform::printText("Moves", false);
  platform::locateText(21, 55);
  platform::printText("Correct", false);
  platform::locateText(24, 57);
  platform::printText("Time", false);
  platform::setTextColor(15);
}

}  // namespace

// Xor onto the freshly cleared well, so each mini tile shows as stored.
void drawTargetPreview() {
  for (int r = FirstCellRow; r <= LastCellRow; ++r) {
    const RowExtent extent = core::rowExtent(puzzle.targetBoard, r);
    for (int c = extent.first; c <= extent.last; ++c) {
      const int code = puzzle.targetBoard[r][c];
      if (core::isVoid(code)) continue;
      const PixelPoint origin = previewOrigin(c, r);
      platform::putSprite(origin.x, origin.y, platform::miniTileOffset(miniTileOf(code)),
                          RasterOp::Xor);
    }
  }
}

void drawPlayScreen() {
  displayFlags.screenValid = true;
  resetKeyboardCursor();
  platform::clearScreen();
  drawFrames();
  drawTargetPreview();
  drawLabels();
  drawCounters();
  drawClock();
  core::drawBoard(ui::loadedMenuSet().voidVisible);
  ui::drawMenuBar();
}

}  // namespace play
