// The Board menu as the player uses it: each command marks the board
// modified and redraws it, also a separator that reaches the dispatcher.
#include <string>

#include "core/board.h"
#include "editor/edit_commands.h"
#include "editor/edit_menus.h"
#include "tests/editor/editor_fixture.h"

namespace {

using EditorBoardMenu = EditorTest;

struct MenuCase {
  const char* keys;  // after Alt+B
  int column, row;   // where the painted clockwise handle at (1, 1) goes
  int code;          // and what it becomes there
};

TEST_F(EditorBoardMenu, ACommandRearrangesTheBoardAndRedrawsIt) {
  const MenuCase cases[] = {
      {"key H\n", 9, 1, 11}, {"key V\n", 1, 9, 11}, {"key L\n", 9, 1, 10},
      {"key R\n", 2, 1, 10}, {"key U\n", 1, 9, 10}, {"key D\n", 1, 2, 10},
  };
  for (const MenuCase& c : cases) {
    restart();
    onGrid(Square);
    edit(clickAt(430, 210) + clickOnCell(1, 1) + "key Alt+B\n" + c.keys);
    EXPECT_EQ(puzzle.board[c.row][c.column], c.code) << c.keys;
    EXPECT_TRUE(cellShows(c.column, c.row, c.code)) << c.keys;
    EXPECT_EQ(puzzle.board[1][1], VoidCode) << c.keys;
    EXPECT_TRUE(cellShows(1, 1, VoidCode)) << c.keys;
    EXPECT_TRUE(puzzle.gameState.modified);
  }
}

TEST_F(EditorBoardMenu, AClickOnItsSeparatorCountsAsAChange) {
  onGrid(Square);
  edit("key Alt+B\nclick 200 135\n");  // the line between the flips and the moves
  EXPECT_TRUE(puzzle.gameState.modified);
}

TEST_F(EditorBoardMenu, EveryItemCountsAsAChangeEvenASeparator) {
  onGrid(Hexagonal);
  editor::loadEditMenuSet();
  core::setFullRowExtents(puzzle.board, Hexagonal);
  editor::runEditCommand(EditMenu::Board, EditCommand::None);
  EXPECT_TRUE(puzzle.gameState.modified);
  EXPECT_TRUE(cellShows(1, 1, VoidCode));  // the board was drawn
}

}  // namespace
