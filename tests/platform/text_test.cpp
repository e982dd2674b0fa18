// Text on the graphics screen: opaque cells, the cursor's moves, tabs.
#include <bit>
#include <string>

#include "platform/font_cp437.h"
#include "tests/platform/screen_fixture.h"

namespace {

using Text = ScreenTest;

// The 8x16 pixels of one text cell, row by row.
std::vector<int> cellPixels(int row, int column) {
  std::vector<int> cell;
  // Rows and columns count from 1, so cell (4, 7) has its top left pixel at x = 8 * 7 - 8 = 48 and
  // y = 16 * 4 - 16 = 48.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x)
      cell.push_back(platform::pixelAt(8 * column - 8 + x, 16 * row - 16 + y));
  return cell;
}

TEST_F(Text, GlyphPixelsTakeTheTextColourAndAllOthersZero) {
  // Starting from a screen full of 15 shows that printing writes the 0 pixels too; on a black
  // screen a transparent print would also pass.
  platform::fillBox(0, 0, 639, 479, 15);
  platform::setTextColor(12);
  platform::locateText(4, 7);
  platform::printText("A", false);
  std::vector<int> cell = cellPixels(4, 7);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x) {
      // Bit 7 of a font row is its leftmost pixel, so the mask moves right as x grows.
      bool ink = Font8x16['A'][y] & (0x80 >> x);
      EXPECT_EQ(cell[static_cast<std::size_t>(y * 8 + x)], ink ? 12 : 0) << x << "," << y;
    }
  EXPECT_EQ(platform::pixelAt(8 * 7, 48), 15);  // the next cell is untouched
}

// The "b" has to wipe out every pixel of the "y" below it, while the "z" beyond the shorter text
// stays, so the result must equal "abz" on a fresh screen.
TEST_F(Text, AShorterTextOverprintsOpaquely) {
  platform::locateText(5, 10);
  platform::printText("xyz", false);
  platform::locateText(5, 10);
  platform::printText("ab", false);
  // This has to be a copy, since the reset and the second print change screen.pixels.
  auto overprinted = screen.pixels;
  platform::resetScreen();
  platform::locateText(5, 10);
  platform::printText("abz", false);
  EXPECT_EQ(overprinted, screen.pixels);
}

TEST_F(Text, TheCursorMovesAlongAndWraps) {
  struct Case {
    const char* name;
    int row, column;
    std::string text;
    bool endLine;
    int endRow, endColumn;
  };
  // From column 79, "abc" puts a and b in columns 79 and 80 and c in column 1 of the next row,
  // leaving the cursor at (2, 2). A full row that is also ended must not move down twice, once for
  // the wrap and once for the line end.
  for (const Case& c : {
           Case{"one column a character", 3, 5, "abc", false, 3, 8},
           Case{"ending the line", 3, 5, "abc", true, 4, 1},
           Case{"an empty line", 3, 5, "", true, 4, 1},
           Case{"after column 80 the next row", 1, 79, "abc", false, 2, 2},
           Case{"a full row ended moves one row", 2, 1, std::string(80, '-'), true, 3, 1},
           Case{"no scrolling past row 30", 30, 80, "x", true, 30, 1},
       }) {
    platform::locateText(c.row, c.column);
    platform::printText(c.text, c.endLine);
    EXPECT_EQ(screen.cursorRow, c.endRow) << c.name;
    EXPECT_EQ(screen.cursorColumn, c.endColumn) << c.name;
  }
}

TEST_F(Text, TabToColumnPrintsOpaqueSpaces) {
  struct Case {
    int row, column, tab, endRow, endColumn, spacesRow, firstSpace;
  };
  // A tab column left of the cursor is reached on the next row: from column 53, tab 33 blanks
  // columns 1 to 32 of row 3. From column 10 it blanks 10 to 32, and from 33 itself nothing.
  for (Case c : {Case{2, 53, 33, 3, 33, 3, 1}, Case{2, 10, 33, 2, 33, 2, 10},
                 Case{2, 33, 33, 2, 33, 2, 33}}) {
    // On a ground of 7, a cell of 128 zeros can only come from a printed space.
    platform::fillBox(0, 0, 639, 479, 7);
    platform::locateText(c.row, c.column);
    platform::tabToColumn(c.tab);
    EXPECT_EQ(screen.cursorRow, c.endRow) << c.column;
    EXPECT_EQ(screen.cursorColumn, c.endColumn) << c.column;
    int blanked = 0;
    for (int column = 1; column <= 80; ++column)
      blanked += cellPixels(c.spacesRow, column) == std::vector<int>(128, 0);
    EXPECT_EQ(blanked, c.tab - c.firstSpace) << c.column;
    // With the cursor already at the tab column no space is printed, so that cell keeps its 7.
    if (c.tab > c.firstSpace) {
      EXPECT_EQ(platform::pixelAt(8 * c.firstSpace - 8, 16 * c.spacesRow - 16), 0);
    }
  }
}

TEST_F(Text, CheckMarkAndLettersHaveGlyphs) {
  auto inked = [](int code) {
    int bits = 0;
    for (int y = 0; y < 16; ++y) bits += std::popcount(Font8x16[code][y]);
    return bits;
  };
  // A, z, 0, the check mark, box lines, a full block; then the blanks.
  for (int code : {65, 122, 48, 251, 196, 179, 219}) EXPECT_GT(inked(code), 0) << code;
  for (int code : {0, 32, 255}) EXPECT_EQ(inked(code), 0) << code;
}

TEST_F(Text, BadPositionsAndColoursAreIllegal) {
  struct Case {
    const char* name;
    std::function<void()> operation;
  };
  // Row 31 and column 81 lie one past the last cell, (30, 80), which the cursor test prints to.
  for (const Case& c : std::vector<Case>{{"row 0", [] { platform::locateText(0, 1); }},
                                         {"row 31", [] { platform::locateText(31, 1); }},
                                         {"column 81", [] { platform::locateText(1, 81); }},
                                         {"tab 0", [] { platform::tabToColumn(0); }},
                                         {"colour 16", [] { platform::setTextColor(16); }},
                                         {"colour -1", [] { platform::setTextColor(-1); }}}) {
    EXPECT_EQ(errorOf(c.operation), IllegalFunctionCall) << c.name;
  }
}

}  // namespace

// The game clock is reprinted at every tick; only a reprint that changes
// pixels counts as a change of the screen, so the program can count as idle.
TEST_F(Text, ReprintingTheSameTextIsNoChange) {
  platform::locateText(24, 65);
  platform::printText("00 : 05", true);
  const auto before = screen.changeCount;
  // Ending the line moved the cursor to row 25, so each reprint must first go back to the same
  // place.
  platform::locateText(24, 65);
  platform::printText("00 : 05", true);
  EXPECT_EQ(screen.changeCount, before);
  platform::locateText(24, 65);
  platform::setTextColor(7);
  platform::printText("00 : 05", true);  // same glyphs, another colour
  EXPECT_NE(screen.changeCount, before);
  // A new baseline after the recolouring leaves the last digit, 5 to 6, as the only cause of the
  // next change.
  const auto recoloured = screen.changeCount;
  platform::locateText(24, 65);
  platform::printText("00 : 06", true);
  EXPECT_NE(screen.changeCount, recoloured);
}
