// The editor screen and painting: the palette's hit areas and marker, cells
// painted where the pointer is released or where the keyboard cursor
// clicks, clicks outside the outline, and the editor's keys.
#include <fstream>
#include <iterator>
#include <string>

#include "core/board.h"
#include "core/display_flags.h"
#include "editor/editor_loop.h"
#include "editor/editor_palette.h"
#include "platform/picture.h"
#include "platform/pointer.h"
#include "platform/screen.h"
#include "play/keyboard_cursor.h"
#include "tests/editor/editor_fixture.h"
#include "tests/screen_text.h"
#include "ui/menu_bar.h"

namespace {

using EditorPainting = EditorTest;

// Plays scripted clicks and keys into the editor and checks the brush, the board, the modified
// flag and the pixels left on the screen. A case in a loop restarts the program state, sets the
// grid kind and then calls edit, which opens the editor on a void board and returns when the
// script has run out. The kind has to be set before a script is built from cell positions, because
// these depend on the grid. What edit leaves in the globals is what the checks read. No palette
// code is negative, so -1 can stand for no choice.
constexpr int Keep = -1;  // the click leaves the brush as it was

std::string readFile(const std::filesystem::path& path) {
  // Binary mode keeps the bytes as they are for the comparison of two dumps. A file that cannot be
  // opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct PaletteCase {
  int kind;
  int x, y;
  int brush;
};

TEST_F(EditorPainting, PaletteClicksChooseTheBrush) {
  // Several points sit on the edges of the hit areas: y 122 still picks code 3 in the first row,
  // while y 123 picks code 4 in the second. The area of the leftmost column reaches out past its
  // tiles, so x 410 picks code 0 although the tile starts at 430.
  const PaletteCase cases[] = {
      {Square, 410, 100, 0},     {Square, 480, 100, 1},       {Square, 573, 122, 3},
      {Square, 580, 100, Keep},  {Square, 450, 130, 8},       {Square, 466, 123, 4},
      {Square, 573, 158, 6},     {Square, 590, 160, 21},      {Square, 412, 266, 11},
      {Square, 500, 200, 16},    {Square, 411, 200, Keep},    {Square, 500, 300, Keep},
      {Square, 500, 86, Keep},   {Hexagonal, 560, 240, 29},   {Hexagonal, 502, 159, 24},
      {Hexagonal, 501, 266, 14}, {Hexagonal, 429, 200, Keep}, {Hexagonal, 574, 200, Keep},
      {Hexagonal, 410, 140, 8},
  };
  for (const PaletteCase& c : cases) {
    restart();
    onGrid(c.kind);
    // Code 2 first, so that a click that keeps the brush shows.
    edit(clickAt(510, 100) + clickAt(c.x, c.y));
    EXPECT_EQ(editorState.brush, c.brush == Keep ? 2 : c.brush)
        << c.kind << " at " << c.x << "," << c.y;
    // Choosing a brush is not a change to the board.
    EXPECT_FALSE(puzzle.gameState.modified);
  }
}

// The marker's left line stands 3 pixels left of an entry's tile.
bool markerAround(int x, int y) {
  // One point is taken on the left line at half the tile's height and one on the top line. For the
  // tile at (538, 195) these are (535, 211) and (536, 192).
  return platform::pixelAt(x - 3, y + 16) == 15 && platform::pixelAt(x - 2, y - 3) == 15;
}

TEST_F(EditorPainting, TheMarkerMovesToTheChosenEntry) {
  onGrid(Hexagonal);
  edit(clickAt(540, 200));
  EXPECT_EQ(editorState.brush, 28);
  EXPECT_TRUE(markerAround(538, 195));
  // The old marker has to be erased as well, not only the new one drawn.
  EXPECT_FALSE(markerAround(430, 87));
}

// The palette shows every entry's tile at its place, the board well every
// cell of the outline with the void tile, and the bar the edit set's titles.
TEST_F(EditorPainting, TheScreenShowsPaletteOutlineAndMenuBar) {
  for (int kind : {Square, Hexagonal}) {
    restart();
    onGrid(kind);
    // An empty script only lets the editor draw its first screen.
    edit("");
    EXPECT_TRUE(displayFlags.screenValid);
    EXPECT_TRUE(ui::loadedMenuSet().voidVisible);
    for (const PaletteEntry& e : editor::editorPalette()) {
      // The corners are inclusive, so adding 31 takes in a tile of 32 by 32 pixels.
      const ImageBlock shown = platform::getImage(e.x, e.y, e.x + 31, e.y + 31);
      const auto tile = SpriteSheet.begin() + platform::tileOffset(e.code);
      // With both ends given, std::equal also fails when the captured block is not TileWords long.
      EXPECT_TRUE(std::equal(shown.begin(), shown.end(), tile, tile + TileWords))
          << kind << " code " << e.code;
    }
    EXPECT_EQ(editor::editorPalette().size(), kind == Square ? 23u : 20u);
    for (int r = FirstCellRow; r <= LastCellRow; ++r) {
      const RowExtent e = core::fullRowExtent(kind, r);
      EXPECT_EQ(puzzle.board[r][ExtentFirstColumn], e.first);
      EXPECT_EQ(puzzle.board[r][ExtentLastColumn], e.last);
      for (int c = e.first; c <= e.last; ++c)
        EXPECT_TRUE(cellShows(c, r, VoidCode)) << c << "," << r;
    }
    // Each title's first letter is underlined.
    EXPECT_EQ(screenTextAt(5, 13, 3) + screenTextAt(5, 25, 4) + screenTextAt(5, 37, 3) +
                  screenTextAt(5, 49, 3),
              "ditoardridelp");
    // A fresh editor has its marker on the first entry.
    EXPECT_TRUE(markerAround(430, 87));
  }
}

struct PaintCase {
  int kind;
  int column, row;
};

TEST_F(EditorPainting, TheReleasedPointerPaintsOneCellOfTheOutline) {
  // These are cells at the ends of their rows, where an error in the extents or in the hexagonal
  // offset shows first; (9, 2) ends one of the shorter rows.
  const PaintCase cases[] = {
      {Square, 1, 1}, {Square, 9, 9}, {Hexagonal, 1, 1}, {Hexagonal, 13, 9}, {Hexagonal, 9, 2}};
  for (const PaintCase& c : cases) {
    restart();
    onGrid(c.kind);
    edit(clickAt(550, 130) + clickOnCell(c.column, c.row));  // code 6
    EXPECT_EQ(puzzle.board[c.row][c.column], 6) << c.kind << " " << c.column << "," << c.row;
    EXPECT_TRUE(cellShows(c.column, c.row, 6));
    EXPECT_TRUE(puzzle.gameState.modified);
  }
}

TEST_F(EditorPainting, PressDragAndReleasePaintsOnlyWhereTheButtonWentUp) {
  const PixelPoint from = pointInCell(2, 2), to = pointInCell(4, 3);
  onGrid(Square);
  // The click at (480, 100) picks code 1. The press in cell (2, 2) must leave no trace; the
  // position at the release alone decides, which is cell (4, 3).
  edit(clickAt(480, 100) + "press " + std::to_string(from.x) + " " + std::to_string(from.y) +
       "\nmove " + std::to_string(to.x) + " " + std::to_string(to.y) + "\nrelease " +
       std::to_string(to.x) + " " + std::to_string(to.y) + "\n");
  EXPECT_EQ(puzzle.board[2][2], VoidCode);
  EXPECT_EQ(puzzle.board[3][4], 1);
}

TEST_F(EditorPainting, ClicksOutsideTheOutlineChangeNothing) {
  struct {
    int kind, x, y;
  } cases[] = {{Hexagonal, 385, 135}, {Square, 400, 100}, {Square, 70, 300}, {Hexagonal, 300, 90}};
  for (const auto& c : cases) {
    restart();
    onGrid(c.kind);
    // Code 1 is chosen first, so a cell painted by mistake would differ from VoidCode.
    edit(clickAt(480, 100) + clickAt(c.x, c.y));
    EXPECT_FALSE(puzzle.gameState.modified) << c.kind << " at " << c.x << "," << c.y;
    // The border around the outline is checked too. The columns stop at LastCellColumn because the
    // extent columns hold column numbers, not codes.
    for (int r = 0; r < BoardRows; ++r) {
      for (int col = 0; col <= LastCellColumn; ++col) EXPECT_EQ(puzzle.board[r][col], VoidCode);
    }
  }
}

TEST_F(EditorPainting, PaintingACellWithTheCodeItHoldsStillCountsAsAChange) {
  onGrid(Square);
  // The click at (450, 130) picks code 8, the void tile, so the cell holds the same code before
  // and after. The modified flag therefore follows the act of painting, not a comparison of codes.
  edit(clickAt(450, 130) + clickOnCell(5, 5));
  EXPECT_EQ(puzzle.board[5][5], VoidCode);
  EXPECT_TRUE(puzzle.gameState.modified);
}

struct CursorCase {
  int kind;
  std::string keys;
  // The expected positions are whole numbers, which a float holds exactly, so comparing with
  // EXPECT_EQ is sound.
  float x, y;
};

std::string keys(const std::string& name, int times) {
  std::string script;
  for (int i = 0; i < times; ++i) script += "key " + name + "\n";
  return script;
}

TEST_F(EditorPainting, TheKeyboardCursorStepsWholeCellsWithinItsRange) {
  // The cursor starts at (243, 249). A step is 36 across, and 35 down on the square grid or 32 on
  // the hexagonal one: key 7 goes up and left, to (207, 214) or (207, 217). Twenty steps run into
  // the limits: left stops after four, at 243 - 4 * 36 = 99, and right after nine, at 567. Letters
  // count only as capitals, so K moves and k does not. Home and PgDn are opposite diagonals, and
  // three of each stay inside the range and cancel out.
  const CursorCase cases[] = {
      {Hexagonal, "key 7\n", 207, 217},
      {Square, "key 7\n", 207, 214},
      {Square, "key 3\n", 279, 284},
      {Square, "type K\n", 207, 249},
      {Square, "type k\n", 243, 249},
      {Square, "type h\n", 243, 249},
      {Square, keys("Left", 20), 99, 249},
      {Square, keys("Right", 20), 567, 249},
      {Hexagonal, keys("Up", 20), 243, 121},
      {Hexagonal, keys("Down", 20), 243, 377},
      {Square, keys("Up", 20), 243, 109},
      {Square, keys("Down", 20), 243, 389},
      {Square, keys("Home", 3) + keys("PgDn", 3), 243, 249},
  };
  for (const CursorCase& c : cases) {
    restart();
    // Set after restart and before edit, so that the mode is on when the script's keys arrive.
    pointerModel.keyboardMode = 1;
    onGrid(c.kind);
    edit(c.keys);
    EXPECT_EQ(keyboardCursor.x, c.x) << c.kind << " " << c.keys;
    EXPECT_EQ(keyboardCursor.y, c.y) << c.kind << " " << c.keys;
  }
}

TEST_F(EditorPainting, EnterChoosesFromThePaletteAndSpacePaintsWhileButtonsDoNothing) {
  pointerModel.keyboardMode = 1;
  onGrid(Hexagonal);
  // Nine steps right and four up lead to (567, 121), on palette code 3, where Enter takes it. The
  // same steps back return to (243, 249), where Space paints. The two clicks at the end would
  // choose code 1 and paint cell (2, 2) if buttons still worked.
  edit(keys("Right", 9) + keys("Up", 4) + "key Enter\n" + keys("Left", 9) + keys("Down", 4) +
       "key Space\n" + clickAt(480, 100) + clickOnCell(2, 2));
  EXPECT_EQ(editorState.brush, 3);
  EXPECT_EQ(puzzle.board[5][7], 3);  // (243, 249) lies in hexagonal cell (7, 5)
  EXPECT_EQ(puzzle.board[2][2], VoidCode);
}

TEST_F(EditorPainting, WithoutKeyboardModeTheCursorKeysDoNothing) {
  onGrid(Square);
  edit(keys("Left", 2) + "key Space\n");
  // Two steps left would have given 171.
  EXPECT_EQ(keyboardCursor.x, 243);
  EXPECT_FALSE(puzzle.gameState.modified);
}

struct ShownCase {
  std::string script;
  int row, column;   // where the screen then shows
  std::string text;  // this; hot letters are underlined and item 1 inverted, so left out
};

TEST_F(EditorPainting, TheMenuKeysAndTheBarOpenTheirMenus) {
  const ShownCase cases[] = {
      {"key Alt+E\n", 16, 13, "ancel"},
      {"key Alt+B\n", 8, 24, "Flip"},
      {"key Alt+G\n", 8, 37, "quare"},
      {"key Alt+A\n", 11, 33, "Quarnex DOS v1.081"},
      {clickAt(50, 70), 11, 33, "Quarnex DOS v1.081"},
      {clickAt(200, 70), 11, 24, "Move"},
  };
  for (const ShownCase& c : cases) {
    // The previous run stopped inside an open menu or box, so each case needs a fresh state.
    restart();
    onGrid(Square);
    edit(c.script);  // the run ends while the menu or box waits
    EXPECT_EQ(screenTextAt(c.row, c.column, static_cast<int>(c.text.size())), c.text) << c.script;
  }
  restart();
  edit("key Alt+H\n");
  // The highlighted item is inverted and cannot be read as text, so a single pixel of the
  // highlight bar is tested instead, at (358, 104).
  EXPECT_EQ(platform::pixelAt(96 * 4 - 28 + 2, 16 + 88), 15);  // its one item, highlighted
}

TEST_F(EditorPainting, TheBarRightOfTheLastTitleDoesNothing) {
  onGrid(Square);
  // The screen is dumped on both sides of the click, so any drawing that remains after it would
  // make the files differ.
  edit("dump before.att\n" + clickAt(460, 70) + "dump after.att\n");
  EXPECT_EQ(readFile(folder / "before.att"), readFile(folder / "after.att"));
  EXPECT_TRUE(displayFlags.screenValid);
  EXPECT_FALSE(puzzle.gameState.modified);
}

}  // namespace
