// Board geometry and drawing: the cell origins and the pixel-to-cell rule of
// both grids, built-in boards drawn at those places, void cells left out in
// play, and the target preview put with Xor.
#include <algorithm>

#include "core/board.h"
#include "core/board_draw.h"
#include "core/builtin_boards.h"
#include "core/display_flags.h"
#include "platform/image_block.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "play/play_screen.h"
#include "tests/play/play_fixture.h"
#include "tests/screen_text.h"

namespace {

using PlayBoardDraw = PlayTest;

// Every lit pixel of the text cell has the colour, and some pixel is lit.
bool textCellIn(int row, int column, int color) {
  int lit = 0;
  for (int y = 16 * row - 16; y < 16 * row; ++y) {
    for (int x = 8 * column - 8; x < 8 * column; ++x) {
      if (platform::pixelAt(x, y) == 0) continue;
      if (platform::pixelAt(x, y) != color) return false;
      ++lit;
    }
  }
  return lit > 0;
}

constexpr int Square = 0, Hexagonal = 1;

struct OriginCase {
  int kind, column, row, x, y;
};

TEST_F(PlayBoardDraw, CellOriginsOfBothGrids) {
  const OriginCase cases[] = {
      {Square, 1, 1, 74, 84},     {Square, 9, 9, 362, 364},     {Hexagonal, 1, 1, 74, 97},
      {Hexagonal, 5, 9, 74, 353}, {Hexagonal, 13, 9, 362, 353},
  };
  for (const OriginCase& c : cases) {
    puzzle.gridKind = static_cast<std::int16_t>(c.kind);
    const PixelPoint origin = core::cellOrigin(c.column, c.row);
    EXPECT_EQ(origin.x, c.x) << c.kind << ": " << c.column << "," << c.row;
    EXPECT_EQ(origin.y, c.y) << c.kind << ": " << c.column << "," << c.row;
  }
}

struct PointCase {
  int kind, x, y, column, row;
};

TEST_F(PlayBoardDraw, APointBelongsToTheTileLeftOfOrAboveItsGap) {
  const PointCase cases[] = {
      {Square, 74, 84, 1, 1},     {Square, 73, 84, 0, 1},
      {Square, 110, 84, 2, 1},    {Square, 109, 84, 1, 1},   // the 4-pixel gap right of (1,1)
      {Square, 74, 118, 1, 1},                               // the 3-pixel gap below it
      {Square, 74, 119, 1, 2},    {Square, 37, 48, -1, -1},  // floor, not truncation
      {Hexagonal, 74, 97, 1, 1},  {Hexagonal, 109, 128, 1, 1},
      {Hexagonal, 110, 97, 2, 1}, {Hexagonal, 74, 129, 1, 2},  // row 2 starts 18 further left
      {Hexagonal, 55, 129, 0, 2}, {Hexagonal, 362, 353, 13, 9},
  };
  for (const PointCase& c : cases) {
    puzzle.gridKind = static_cast<std::int16_t>(c.kind);
    const CellPosition cell = core::cellAtPoint(c.x, c.y);
    EXPECT_EQ(cell.column, c.column) << c.kind << ": " << c.x << "," << c.y;
    EXPECT_EQ(cell.row, c.row) << c.kind << ": " << c.x << "," << c.y;
  }
}

// Every pixel of a cell's pitch, from its origin to the next cell's, finds the
// cell, also for cells off the board and points left of or above the screen.
TEST_F(PlayBoardDraw, EachPointOfACellsPitchFindsThatCell) {
  const struct { int kind, pitchX, pitchY; } grids[] = {{Square, 36, 35}, {Hexagonal, 36, 32}};
  for (const auto& g : grids) {
    puzzle.gridKind = static_cast<std::int16_t>(g.kind);
    for (int row = -3; row <= 16; ++row) {
      for (int column = -3; column <= 20; ++column) {
        const PixelPoint origin = core::cellOrigin(column, row);
        for (int dy = 0; dy < g.pitchY; ++dy) {
          for (int dx = 0; dx < g.pitchX; ++dx) {
            const CellPosition cell = core::cellAtPoint(origin.x + dx, origin.y + dy);
            ASSERT_TRUE(cell.column == column && cell.row == row)
                << g.kind << ": cell " << column << "," << row << " at +" << dx << ",+" << dy;
          }
        }
      }
    }
  }
}

struct BuiltInCellCase {
  int board, column, row;
};

// Built-in boards that hold a cell at the corners of the layout, drawn as in
// play (void cells left out).
TEST_F(PlayBoardDraw, BuiltInBoardsOfBothGridsDrawTheirCellsAtTheirOrigins) {
  const BuiltInCellCase cases[] = {{11, 1, 1}, {17, 9, 9}, {22, 5, 9}, {22, 13, 9}};
  for (const BuiltInCellCase& c : cases) {
    platform::clearScreen();
    core::loadBuiltInBoard(c.board);
    puzzle.gridKind = puzzle.targetBoard[1][InfoColumn];
    core::copyTargetIntoBoard(puzzle);
    ASSERT_FALSE(core::isVoid(puzzle.board[c.row][c.column])) << "board " << c.board;
    core::drawBoard(false);
    EXPECT_TRUE(cellShows(c.column, c.row, puzzle.board[c.row][c.column]))
        << "board " << c.board << " cell " << c.column << "," << c.row;
  }
}

TEST_F(PlayBoardDraw, TheEditorDrawsVoidCellsWithTheirTile) {
  puzzle.gridKind = Hexagonal;
  core::loadBuiltInBoard(-1);  // the blank hexagonal board
  core::copyTargetIntoBoard(puzzle);
  core::drawBoard(true);
  EXPECT_TRUE(cellShows(1, 1, VoidCode));
  EXPECT_TRUE(cellShows(13, 9, VoidCode));
}

TEST_F(PlayBoardDraw, InPlayHandlesAreDrawnAndVoidCellsInsideTheExtentsAreNot) {
  makeTarget(Square, {{2, 3, 0}, {4, 3, 12}, {6, 3, 1}});  // (3,3) and (5,3) void
  core::copyTargetIntoBoard(puzzle);
  core::drawBoard(false);
  EXPECT_TRUE(cellShows(4, 3, 12));
  EXPECT_TRUE(cellShows(2, 3, 0));
  const PixelPoint voidOrigin = core::cellOrigin(3, 3);
  for (int y = voidOrigin.y; y < voidOrigin.y + 32; ++y)
    for (int x = voidOrigin.x; x < voidOrigin.x + 32; ++x) ASSERT_EQ(platform::pixelAt(x, y), 0);
}

struct PreviewCase {
  int kind, column, row, code, miniTile, x, y;
};

TEST_F(PlayBoardDraw, ThePreviewShowsEachMiniTileAsStored) {
  const PreviewCase cases[] = {
      {Square, 1, 1, 4, 4, 418, 89},      // a piece: its own colour
      {Square, 9, 9, 10, 7, 562, 233},    // a rotation handle
      {Hexagonal, 1, 1, 12, 8, 418, 95},  // a slide handle
      {Hexagonal, 13, 9, 27, 8, 562, 223},
  };
  for (const PreviewCase& c : cases) {
    makeTarget(c.kind, {{c.column, c.row, c.code}, {5, 5, 1}});
    play::drawPlayScreen();
    const ImageBlock shown = platform::getImage(c.x, c.y, c.x + 15, c.y + 15);
    const auto mini = SpriteSheet.begin() + platform::miniTileOffset(c.miniTile);
    EXPECT_TRUE(std::equal(shown.begin(), shown.end(), mini, mini + MiniTileWords))
        << c.kind << ": " << c.column << "," << c.row;
  }
}

TEST_F(PlayBoardDraw, ThePlayScreenHasItsLabelsCountersAndMenuBar) {
  makePlusTarget(9);
  core::startFromTarget(puzzle);
  displayFlags.screenValid = false;
  play::drawPlayScreen();
  EXPECT_TRUE(displayFlags.screenValid);
  EXPECT_EQ(screenTextAt(18, 56, 5), "Moves");
  EXPECT_EQ(screenTextAt(21, 55, 7), "Correct");
  EXPECT_EQ(screenTextAt(24, 57, 4), "Time");
  EXPECT_TRUE(textCellIn(18, 56, 7));       // the labels are grey
  EXPECT_TRUE(textCellIn(18, 65 + 3, 15));  // the values white
  EXPECT_EQ(screenTextAt(18, 65, 5), "   0 ");
  EXPECT_EQ(screenTextAt(21, 63, 10), "   4 / 4  ");
  EXPECT_EQ(screenTextAt(24, 65, 7), "00 : 00");
  EXPECT_EQ(screenTextAt(5, 13, 6), "uarnex");  // right of the hot-letter line
  EXPECT_EQ(platform::pixelAt(40, 60), 15);     // the raised frame's light corner
  EXPECT_EQ(platform::pixelAt(403, 400), 15);   // a sunken well is light at the bottom right
  EXPECT_TRUE(cellShows(5, 5, 9));
}

}  // namespace
