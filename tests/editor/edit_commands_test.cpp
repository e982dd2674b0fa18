// The editor's commands in whole-program runs: Play hands the board to a
// new game, Cancel and an empty board go back to the selection screen, New
// and a change of grid start an empty board, Help comes back to the editor,
// Exit ends the program, and the Grid menu marks the grid in use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/board.h"
#include "core/board_draw.h"
#include "core/display_flags.h"
#include "editor/edit_menus.h"
#include "editor/editor_loop.h"
#include "editor/editor_palette.h"
#include "platform/font_cp437.h"
#include "platform/screen.h"
#include "play/play_menus.h"
#include "shell/program.h"
#include "tests/editor/editor_fixture.h"
#include "tests/screen_text.h"
#include "tests/shell/program_fixture.h"
#include "ui/menu_bar.h"

namespace {

// The save question, where a modified board asks it: No.
const std::string DontSave = "key N\n";

// Paints code on the cell of a `kind` board: the palette, then the cell.
std::string paint(int kind, int code, int column, int row) {
  puzzle.gridKind = static_cast<std::int16_t>(kind);  // the geometry to click by
  std::string script;
  for (const PaletteEntry& e : editor::editorPalette()) {
    if (e.code == code) script += clickLine({e.x + 16, e.y + 16});
  }
  const PixelPoint origin = core::cellOrigin(column, row);
  script += clickLine({origin.x + 16, origin.y + 16});
  puzzle.gridKind = 0;
  return script;
}

// A row slide in row 5, left of two pieces: a board that can be played.
std::string playableBoard(int kind) {
  const int first = core::fullRowExtent(kind, 5).first;
  return paint(kind, 12, first, 5) + paint(kind, 0, first + 1, 5) + paint(kind, 1, first + 2, 5);
}

bool onSelectionScreen() { return screenTextAt(28, 54, 8) == "Open Boa"; }
// Below the message box, which a shuffle that happens to solve the board
// brings up at once.
bool onPlayScreen() { return screenTextAt(21, 55, 7) == "Correct"; }

// The outline of the kind is void in the Board, and the extents are full.
bool emptyOutline(int kind) {
  for (int r = FirstCellRow; r <= LastCellRow; ++r) {
    const RowExtent e = core::fullRowExtent(kind, r);
    if (puzzle.board[r][ExtentFirstColumn] != e.first ||
        puzzle.board[r][ExtentLastColumn] != e.last)
      return false;
    for (int c = e.first; c <= e.last; ++c) {
      if (puzzle.board[r][c] != VoidCode) return false;
    }
  }
  return true;
}

// Character 251 at the text cell (row, column), as any colour.
bool checkMarkAt(int row, int column) {
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool lit = platform::pixelAt(8 * column - 8 + x, 16 * row - 16 + y) != 0;
      if (lit != (((Font8x16[251][y] >> (7 - x)) & 1) != 0)) return false;
    }
  }
  return true;
}

using EditorCommands = ProgramTest;

TEST_F(EditorCommands, PlayHandsTheBoardToANewGame) {
  for (int kind : {Square, Hexagonal}) {
    const std::string grid = kind == Hexagonal ? ToHex : "";
    EXPECT_EQ(run(IntoTheEditor + grid + playableBoard(kind) + "key Alt+E\nkey P\n" + DontSave), 0);
    const int first = core::fullRowExtent(kind, 5).first;
    EXPECT_TRUE(onPlayScreen()) << kind;
    EXPECT_EQ(shell::activeAppState(), AppState::Playing);
    EXPECT_EQ(&ui::loadedMenuSet(), &PlayMenuSet);
    EXPECT_FALSE(ui::loadedMenuSet().voidVisible);
    EXPECT_EQ(puzzle.gridKind, kind);
    EXPECT_EQ(puzzle.gameState.boardNumber, 0);
    EXPECT_EQ(puzzle.gameState.handleCount, 1);
    EXPECT_EQ(puzzle.handleList.column[1], first);
    EXPECT_EQ(puzzle.handleList.row[1], 5);
    EXPECT_EQ(puzzle.gameState.pieceCount, 2);
    EXPECT_EQ(puzzle.targetBoard[5][first], 12);
    EXPECT_EQ(puzzle.targetBoard[5][first + 1], 0);
    EXPECT_EQ(puzzle.targetBoard[5][first + 2], 1);
    // Each row's extent is trimmed to its cells; a void row has none.
    EXPECT_EQ(puzzle.targetBoard[5][ExtentFirstColumn], first);
    EXPECT_EQ(puzzle.targetBoard[5][ExtentLastColumn], first + 2);
    for (int r : {1, 4, 6, 9}) {
      EXPECT_EQ(puzzle.targetBoard[r][ExtentFirstColumn], EmptyRowFirst) << kind << " row " << r;
      EXPECT_EQ(puzzle.targetBoard[r][ExtentLastColumn], EmptyRowLast) << kind << " row " << r;
    }
    // Void cells are drawn no more: the well's void cells show background.
    EXPECT_EQ(platform::pixelAt(core::cellOrigin(1, 1).x, core::cellOrigin(1, 1).y), 0);
  }
}

struct BackCase {
  const char* name;
  std::string script;
};

// Cancel asks nothing and throws the edits away; Play of a board that
// lacks handles or pieces finds no game to start.
TEST_F(EditorCommands, CancelAndBoardsThatCannotBePlayedGoBackToTheSelection) {
  const BackCase cases[] = {
      {"cancel", IntoTheEditor + playableBoard(Square) + "key Alt+E\nkey C\n"},
      {"empty board", IntoTheEditor + "key Alt+E\nkey P\n"},
      {"no handle", IntoTheEditor + paint(Square, 3, 2, 2) + "key Alt+E\nkey P\n" + DontSave},
      {"no piece", IntoTheEditor + paint(Square, 9, 2, 2) + "key Alt+E\nkey P\n" + DontSave},
  };
  for (const BackCase& c : cases) {
    EXPECT_EQ(run(c.script), 0);
    EXPECT_TRUE(onSelectionScreen()) << c.name;
    EXPECT_EQ(shell::activeAppState(), AppState::BoardSelection) << c.name;
    EXPECT_EQ(&ui::loadedMenuSet(), &PlayMenuSet) << c.name;
    EXPECT_FALSE(ui::loadedMenuSet().voidVisible) << c.name;
  }
}

TEST_F(EditorCommands, NewStartsAnEmptyBoardOfTheSameGrid) {
  for (int kind : {Square, Hexagonal}) {
    const std::string grid = kind == Hexagonal ? ToHex : "";
    const int first = core::fullRowExtent(kind, 5).first;
    run(IntoTheEditor + grid + paint(kind, 4, first, 5) + "key Alt+E\nkey N\n" + DontSave);
    EXPECT_EQ(puzzle.gridKind, kind);
    EXPECT_TRUE(emptyOutline(kind)) << kind;
    EXPECT_FALSE(puzzle.gameState.modified);
    EXPECT_EQ(editorState.brush, 0);
    EXPECT_EQ(shell::activeAppState(), AppState::Editing);
    EXPECT_TRUE(ui::loadedMenuSet().voidVisible);
    EXPECT_TRUE(displayFlags.screenValid);  // redrawn
  }
}

TEST_F(EditorCommands, AChangeOfGridStartsAnEmptyBoardOfTheOtherKind) {
  run(IntoTheEditor + paint(Square, 4, 3, 3) + ToHex + DontSave);
  EXPECT_EQ(puzzle.gridKind, Hexagonal);
  EXPECT_TRUE(emptyOutline(Hexagonal));
  EXPECT_FALSE(puzzle.gameState.modified);
  run(IntoTheEditor + ToHex + paint(Hexagonal, 4, 3, 3) + "key Alt+G\nkey S\n" + DontSave);
  EXPECT_EQ(puzzle.gridKind, Square);
  EXPECT_TRUE(emptyOutline(Square));
}

TEST_F(EditorCommands, ChoosingTheGridInUseKeepsTheBoard) {
  run(IntoTheEditor + paint(Square, 4, 3, 3) + "key Alt+G\nkey S\n");
  EXPECT_EQ(puzzle.gridKind, Square);
  EXPECT_EQ(puzzle.board[3][3], 4);
  EXPECT_TRUE(puzzle.gameState.modified);
  EXPECT_TRUE(displayFlags.screenValid);  // redrawn
}

// The run ends while the Grid menu is open; item 1 is highlighted, so the
// hexagonal case moves the highlight to item 2 before looking.
TEST_F(EditorCommands, TheGridMenuMarksTheGridInUse) {
  run(IntoTheEditor + "key Alt+G\n");
  EXPECT_TRUE(checkMarkAt(8, 34));
  run(IntoTheEditor + ToHex + "key Alt+G\nkey Down\n");
  EXPECT_TRUE(checkMarkAt(7, 34));
  EXPECT_FALSE(checkMarkAt(8, 34));
}

TEST_F(EditorCommands, HelpComesBackToTheWholeEditorScreen) {
  run(IntoTheEditor + paint(Square, 5, 3, 3) + "key Alt+H\nkey Enter\nwait 1\nkey Esc\nwait 1\n");
  EXPECT_EQ(shell::activeAppState(), AppState::Editing);
  EXPECT_TRUE(displayFlags.screenValid);
  EXPECT_TRUE(cellShows(3, 3, 5));
  EXPECT_TRUE(cellShows(4, 3, VoidCode));
  EXPECT_EQ(screenTextAt(5, 13, 3), "dit");  // the edit set's bar
}

TEST_F(EditorCommands, AltXEndsTheProgram) {
  EXPECT_EQ(run(IntoTheEditor + "key Alt+X\nwait 1\n"), 0);
  EXPECT_EQ(screen.mode, ScreenMode::Text);
}

// From a running game the editor opens its solved board, with its grid.
TEST_F(EditorCommands, EditBoardFromAGameOpensItsTarget) {
  run(std::string(PastTheTitle) + "key Down\nkey Enter\nkey Alt+Q\nkey E\n");  // board 2
  EXPECT_EQ(shell::activeAppState(), AppState::Editing);
  EXPECT_EQ(puzzle.gridKind, Hexagonal);
  EXPECT_TRUE(ui::loadedMenuSet().voidVisible);
  EXPECT_EQ(&ui::loadedMenuSet(), &EditMenuSet);
  for (int r = FirstCellRow; r <= LastCellRow; ++r) {
    const RowExtent e = core::fullRowExtent(Hexagonal, r);
    const RowExtent played = core::rowExtent(puzzle.targetBoard, r);
    for (int c = e.first; c <= e.last; ++c) {
      const bool inGame = c >= played.first && c <= played.last;
      EXPECT_EQ(puzzle.board[r][c], inGame ? puzzle.targetBoard[r][c] : VoidCode) << c << "," << r;
    }
  }
  EXPECT_FALSE(puzzle.gameState.modified);
  EXPECT_EQ(puzzle.gameState.boardNumber, 0);
}

}  // namespace
