// The board model: cell classes, row extents, the handle list and the copy
// of the target into the Board that starts a game.
#include <gtest/gtest.h>

#include "core/board.h"
#include "core/moves.h"
#include "tests/core/board_fixture.h"

namespace {

// Checks the rules that classify cell codes and bound the rows, then the two steps that turn a
// target into a game: listing its handles and copying it into the Board. The first three tests
// call plain functions; the others work on the global puzzle, which the fixture resets before and
// after each test, so unwritten cells hold VoidCode. Extents are written here unchecked, so that
// out-of-range pairs can be given to the code under test. The list and copy tests share one small
// target, which must be filled in before either step is called.
void setExtent(BoardGrid& grid, int row, int first, int last) {
  grid[row][ExtentFirstColumn] = static_cast<std::int16_t>(first);
  grid[row][ExtentLastColumn] = static_cast<std::int16_t>(last);
}

TEST(CoreCellClasses, FollowTheCodeRanges) {
  struct Case {
    int code;
    bool piece, isVoidCell, handle, twoWay;
  };
  // The rows sit on the borders of the classes: 7 is a piece, 8 void, 9 a handle, and -1 still
  // counts as a piece. Exactly one of piece, void and handle holds in each row; two-way is a
  // further property of some handles, true for 9 but not for 10 or 11.
  const Case cases[] = {
      {-1, true, false, false, false}, {0, true, false, false, false},
      {7, true, false, false, false},  {8, false, true, false, false},
      {9, false, false, true, true},   {10, false, false, true, false},
      {11, false, false, true, false}, {21, false, false, true, true},
      {27, false, false, true, true},  {29, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(core::isPiece(c.code), c.piece);
    EXPECT_EQ(core::isVoid(c.code), c.isVoidCell);
    EXPECT_EQ(core::isHandle(c.code), c.handle);
    EXPECT_EQ(core::isTwoWayHandle(c.code), c.twoWay);
  }
}

// Every handle code 9..29 by its family and its one-way partners.
TEST(CoreCellClasses, HandleFamiliesOfThree) {
  struct Case {
    int family, code, forward, backward;
    bool rotation;
  };
  // A family is named by its two-way code, with the forward code one above and the backward code
  // two above: 12 gives 13 and 14. Seven families of three cover 9 to 29 without a gap.
  const Case cases[] = {
      {RotationHandle, 9, 10, 11, true},      {RowSlide, 12, 13, 14, false},
      {ColumnSlide, 15, 16, 17, false},       {DiagonalSlide, 18, 19, 20, false},
      {AntiDiagonalSlide, 21, 22, 23, false}, {HexDownRightSlide, 24, 25, 26, false},
      {HexDownLeftSlide, 27, 28, 29, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(c.family, c.code);
    EXPECT_EQ(core::forwardOf(c.family), c.forward);
    EXPECT_EQ(core::backwardOf(c.family), c.backward);
    // Each member must lead back to the same family, so 12, 13 and 14 all give 12. Only the middle
    // one may pass as forward, the two-way code included in the refusal.
    for (int code : {c.code, c.forward, c.backward}) {
      EXPECT_EQ(core::familyOf(code), c.family);
      EXPECT_EQ(core::isRotationHandle(code), c.rotation);
      EXPECT_EQ(core::isForwardHandle(code), code == c.forward);
    }
  }
  EXPECT_EQ(LastHandleCode, 29);
  EXPECT_FALSE(core::isRotationHandle(VoidCode));
  EXPECT_FALSE(core::isForwardHandle(7));
}

TEST(CoreRowExtents, FullOutlines) {
  // The hexagonal rows lean right, one column for every two rows, and alternate between nine and
  // eight cells: five rows of 9 and four of 8 make the 77 expected below.
  const RowExtent hexagonal[] = {{1, 9},  {2, 9},  {2, 10}, {3, 10}, {3, 11},
                                 {4, 11}, {4, 12}, {5, 12}, {5, 13}};
  int squareCells = 0, hexagonalCells = 0;
  for (int r = 1; r <= 9; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(core::fullRowExtent(0, r).first, 1);
    EXPECT_EQ(core::fullRowExtent(0, r).last, 9);
    EXPECT_EQ(core::fullRowExtent(1, r).first, hexagonal[r - 1].first);
    EXPECT_EQ(core::fullRowExtent(1, r).last, hexagonal[r - 1].last);
    squareCells += core::fullRowExtent(0, r).last - core::fullRowExtent(0, r).first + 1;
    hexagonalCells += core::fullRowExtent(1, r).last - core::fullRowExtent(1, r).first + 1;
  }
  EXPECT_EQ(squareCells, 81);
  EXPECT_EQ(hexagonalCells, 77);
}

TEST_F(CoreBoardTest, SetFullRowExtentsWritesColumns16And17) {
  // The board is all VoidCode before this call, so finding VoidCode still in rows 0 and 10 shows
  // that only the cell rows were given extents.
  core::setFullRowExtents(puzzle.board, 1);
  EXPECT_EQ(puzzle.board[9][ExtentFirstColumn], 5);
  EXPECT_EQ(puzzle.board[9][ExtentLastColumn], 13);
  EXPECT_EQ(puzzle.board[0][ExtentFirstColumn], VoidCode);
  EXPECT_EQ(puzzle.board[10][ExtentLastColumn], VoidCode);
}

TEST_F(CoreBoardTest, RowExtentStaysInsideTheCellColumns) {
  // The stored pair 20, 0 must stay reversed after the limits are applied, because first > last is
  // what makes a loop over the row run zero times. The other two pairs reach past the cells on
  // both sides and must be cut to column 1 and LastCellColumn, or a loop would read cells that
  // hold no tile.
  setExtent(puzzle.targetBoard, 1, 20, 0);
  setExtent(puzzle.targetBoard, 2, 0, 17);
  setExtent(puzzle.targetBoard, 3, -5, 300);
  EXPECT_GT(core::rowExtent(puzzle.targetBoard, 1).first,
            core::rowExtent(puzzle.targetBoard, 1).last);
  EXPECT_EQ(core::rowExtent(puzzle.targetBoard, 2).first, 1);
  EXPECT_EQ(core::rowExtent(puzzle.targetBoard, 2).last, LastCellColumn);
  EXPECT_EQ(core::rowExtent(puzzle.targetBoard, 3).first, 1);
  EXPECT_EQ(core::rowExtent(puzzle.targetBoard, 3).last, LastCellColumn);
}

// Cells are given from column 1 of an extent 1..9; '.' is void.
TEST_F(CoreBoardTest, TrimmingKeepsTheCellsThatAreNotVoid) {
  struct Case {
    const char* cells;
    int first, last;
  };
  // Only the ends move; voids between kept cells stay inside the extent. In "..3..9..." the 3 is
  // at index 2 and the 9 at index 5, giving columns 3 and 6. A row with nothing left gets the
  // empty pair instead of a one-cell extent.
  const Case cases[] = {
      {"012345601", 1, 9}, {"..3..9...", 3, 6}, {".........", EmptyRowFirst, EmptyRowLast},
      {"........5", 9, 9}, {"4........", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cells);
    // Trimming narrowed this row in the previous case, so the extent is opened to 1..9 again each
    // time.
    setExtent(puzzle.board, 4, 1, 9);
    for (int k = 0; k < 9; ++k)
      puzzle.board[4][k + 1] =
          c.cells[k] == '.' ? VoidCode : static_cast<std::int16_t>(c.cells[k] - '0');
    core::trimRowExtent(puzzle.board, 4);
    EXPECT_EQ(puzzle.board[4][ExtentFirstColumn], c.first);
    EXPECT_EQ(puzzle.board[4][ExtentLastColumn], c.last);
  }
}

TEST_F(CoreBoardTest, StartUpValues) {
  // Nothing is prepared here: the values are those the fixture's reset leaves. The asserts stop at
  // the first wrong cell instead of reporting the whole grid.
  for (int r = 0; r < BoardRows; ++r) {
    for (int c = 0; c < BoardColumns; ++c) {
      ASSERT_EQ(puzzle.board[r][c], VoidCode);
      ASSERT_EQ(puzzle.targetBoard[r][c], VoidCode);
    }
  }
  EXPECT_EQ(puzzle.gameState.boardNumber, -1);
  EXPECT_EQ(puzzle.gameState.lastBoardChoice, 0);
  EXPECT_EQ(puzzle.gameState.moveCount, 0);
  EXPECT_EQ(puzzle.gameState.correctCount, 0);
  EXPECT_EQ(puzzle.gameState.pieceCount, 0);
  EXPECT_EQ(puzzle.gameState.handleCount, 0);
  EXPECT_FALSE(puzzle.gameState.solvedOnce);
  EXPECT_FALSE(puzzle.gameState.solvedNow);
  EXPECT_FALSE(puzzle.gameState.modified);
  EXPECT_EQ(puzzle.gridKind, 0);
}

// A small target: row 1 "piece handle void piece" in columns 2..5, row 2
// empty (20, 0) but holding codes, row 3 with a piece and a handle outside
// its extent.
void makeSmallTarget() {
  // After a reset the extent columns hold VoidCode, which would be read as a column number, so
  // each row is marked empty before some are opened.
  for (int r = 1; r <= 9; ++r) setExtent(puzzle.targetBoard, r, EmptyRowFirst, EmptyRowLast);
  setExtent(puzzle.targetBoard, 1, 2, 5);
  puzzle.targetBoard[1][2] = 3;
  puzzle.targetBoard[1][3] = 12;
  puzzle.targetBoard[1][5] = 0;
  // Row 2 is empty by its extent, so this piece and the handle beside it are decoys: code that
  // scans cells without asking for the extent would count them. Columns 2 and 3 of row 3 do the
  // same for a row that is in use.
  puzzle.targetBoard[2][1] = 4;
  puzzle.targetBoard[2][2] = 9;
  setExtent(puzzle.targetBoard, 3, 4, 6);
  puzzle.targetBoard[3][2] = 1;
  puzzle.targetBoard[3][3] = 15;
  puzzle.targetBoard[3][4] = 21;
  puzzle.targetBoard[3][6] = 5;
  puzzle.targetBoard[3][InfoColumn] = 2;
}

TEST_F(CoreBoardTest, HandleListInReadingOrderInsideTheExtents) {
  makeSmallTarget();
  core::buildHandleList(puzzle);
  // The pieces are at columns 2 and 5 of row 1 and column 6 of row 3. The handles are 12 in row 1
  // and 21 in row 3, and their list starts at index 1.
  EXPECT_EQ(puzzle.gameState.pieceCount, 3);
  ASSERT_EQ(puzzle.gameState.handleCount, 2);
  EXPECT_EQ(puzzle.handleList.column[1], 3);
  EXPECT_EQ(puzzle.handleList.row[1], 1);
  EXPECT_EQ(puzzle.handleList.column[2], 4);
  EXPECT_EQ(puzzle.handleList.row[2], 3);
}

// A board file may claim columns 1..13 in every row, more cells than either
// grid's outline holds; every one of them may be a handle.
TEST_F(CoreBoardTest, HandleListHoldsAHandleInEveryReachableCell) {
  for (int r = 1; r <= 9; ++r) {
    setExtent(puzzle.targetBoard, r, 1, LastCellColumn);
    for (int c = 1; c <= LastCellColumn; ++c) puzzle.targetBoard[r][c] = 12;
  }
  core::buildHandleList(puzzle);
  // An assert, because the loop below takes this count as its bound and would otherwise read
  // entries that were not filled.
  ASSERT_EQ(puzzle.gameState.handleCount, 9 * LastCellColumn);
  EXPECT_EQ(puzzle.gameState.pieceCount, 0);
  for (int k = 1; k <= puzzle.gameState.handleCount; ++k) {
    SCOPED_TRACE(k);
    // Reading order runs along a row before going down: with 13 columns, entry 13 is column 13 of
    // row 1 and entry 14 is column 1 of row 2.
    EXPECT_EQ(puzzle.handleList.column[k], (k - 1) % LastCellColumn + 1);
    EXPECT_EQ(puzzle.handleList.row[k], (k - 1) / LastCellColumn + 1);
  }
}

TEST_F(CoreBoardTest, BuildHandleListStartsAfresh) {
  makeSmallTarget();
  core::buildHandleList(puzzle);
  // If the second call added to the old counts, they would come out as 6 and 4.
  core::buildHandleList(puzzle);
  EXPECT_EQ(puzzle.gameState.pieceCount, 3);
  EXPECT_EQ(puzzle.gameState.handleCount, 2);
}

TEST_F(CoreBoardTest, CopyTakesOnlyCellsInsideTheExtents) {
  makeSmallTarget();
  // Row 5 of the target is empty, so the copy has to clear this cell and not merely skip it.
  puzzle.board[5][5] = 2;  // a leftover of an earlier game
  core::copyTargetIntoBoard(puzzle);
  for (int r = 0; r < BoardRows; ++r) {
    for (int c = 0; c < BoardColumns; ++c) {
      SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
      // In rows 1..9 the columns from ExtentFirstColumn on are copied as stored, even for an empty
      // row, since the Board needs its own extents. Cell columns are copied only within the
      // extent, and rows 0 and 10 stay void.
      const bool extentColumn = r >= 1 && r <= 9 && c >= ExtentFirstColumn;
      const RowExtent extent = core::rowExtent(puzzle.targetBoard, r);
      const bool cell = r >= 1 && r <= 9 && c >= extent.first && c <= extent.last;
      EXPECT_EQ(puzzle.board[r][c], extentColumn || cell ? puzzle.targetBoard[r][c] : VoidCode);
    }
  }
}

TEST_F(CoreBoardTest, ResetAfterAGame) {
  makeSmallTarget();
  // Listing and copying first gives the handle count and the Board values that differ from
  // start-up, so the checks after the reset can fail.
  core::buildHandleList(puzzle);
  core::copyTargetIntoBoard(puzzle);
  puzzle.gridKind = 1;
  puzzle.gameState.boardNumber = 4;
  puzzle.gameState.modified = true;
  shell::resetProgramState();
  EXPECT_EQ(puzzle.targetBoard[1][2], VoidCode);
  EXPECT_EQ(puzzle.board[1][2], VoidCode);
  EXPECT_EQ(puzzle.gridKind, 0);
  EXPECT_EQ(puzzle.gameState.boardNumber, -1);
  EXPECT_EQ(puzzle.gameState.handleCount, 0);
  EXPECT_FALSE(puzzle.gameState.modified);
}

}  // namespace
