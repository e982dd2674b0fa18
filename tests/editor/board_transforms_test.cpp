// The Board menu's transforms on both grids: where a single code lands and
// what a flip turns it into, that every transform is a permutation of the
// outline that keeps the extents, and that each has its inverse.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/board.h"
#include "editor/board_transforms.h"

namespace {

// Drives the Board menu's transforms through the global puzzle, because a transform takes no
// arguments and finds the grid and its kind there. The board tests build a void outline, write
// codes into it, run one transform or a pair, and read puzzle.board back cell by cell or as a
// whole. Transforms change that shared board in place, so the outline is built afresh before each
// one or each pair. The last test needs no board: it looks codes up in the flip tables and calls
// editor::flipped directly.
constexpr int Square = 0, Hexagonal = 1;

using Transform = void (*)();

// Column comes first here, while the grid is indexed by row first: {9, 1} is puzzle.board[1][9].
struct Cell {
  int column, row;
};

class EditorTransforms : public ::testing::Test {
 protected:
  // The board state is global and outlives a test, so it is reset on both sides: no test starts
  // from another's board or leaves its own behind.
  void SetUp() override { core::resetBoardState(); }
  void TearDown() override { core::resetBoardState(); }

  // A void outline of the kind, as the editor holds it.
  static void voidOutline(int kind) {
    // The extents are kept in the same grid as the cells, in two columns of their own, so they are
    // written after the clearing.
    core::clearGrid(puzzle.board);
    puzzle.gridKind = static_cast<std::int16_t>(kind);
    core::setFullRowExtents(puzzle.board, kind);
  }
};

// The outline's cells in reading order.
std::vector<Cell> outlineCells(int kind) {
  std::vector<Cell> cells;
  for (int r = FirstCellRow; r <= LastCellRow; ++r) {
    // The limits come from the kind, not from the extents stored in the board, so cells are still
    // visited in full if a transform spoils the stored ones.
    const RowExtent e = core::fullRowExtent(kind, r);
    for (int c = e.first; c <= e.last; ++c) cells.push_back({c, r});
  }
  return cells;
}

// Only flips give a codeAfter that differs from code; the moves carry code 3 along unchanged.
struct SingleCellCase {
  const char* name;
  int kind;
  Transform transform;
  Cell from;
  int code;
  Cell to;
  int codeAfter;
};

// One code alone on a void outline goes to exactly one cell.
TEST_F(EditorTransforms, ASingleCodeLandsWhereTheTransformPutsIt) {
  // Hexagonal rows differ in start and length: row 1 spans columns 1 to 9, row 2 spans 2 to 9, row
  // 3 spans 2 to 10. A horizontal flip mirrors within the row, so in row 2 column 2 goes to 2 + 9
  // - 2 = 9. A vertical flip keeps the place within the row: (3, 2) is the second cell of row 2
  // and lands on (6, 8), the second of row 8. Moving up, column 10 of row 3 has no cell above it
  // in row 2 and fills column 1 of row 1.
  const SingleCellCase cases[] = {
      {"square flip H, clockwise", Square, editor::flipHorizontal, {1, 1}, 10, {9, 1}, 11},
      {"square flip H, row slide right", Square, editor::flipHorizontal, {2, 1}, 13, {8, 1}, 14},
      {"square flip H, middle cell", Square, editor::flipHorizontal, {5, 3}, 18, {5, 3}, 21},
      {"square flip H, column slide stays", Square, editor::flipHorizontal, {3, 4}, 16, {7, 4}, 16},
      {"square flip V, column slide down", Square, editor::flipVertical, {4, 1}, 16, {4, 9}, 17},
      {"square flip V, anti-diagonal", Square, editor::flipVertical, {2, 3}, 22, {2, 7}, 20},
      {"square flip V, row 5 in place", Square, editor::flipVertical, {6, 5}, 13, {6, 5}, 13},
      {"hex flip H, even row", Hexagonal, editor::flipHorizontal, {2, 2}, 24, {9, 2}, 27},
      {"hex flip H, even row centre pair",
       Hexagonal,
       editor::flipHorizontal,
       {5, 2},
       25,
       {6, 2},
       28},
      {"hex flip H, odd row middle", Hexagonal, editor::flipHorizontal, {5, 1}, 11, {5, 1}, 10},
      {"hex flip H, odd row end", Hexagonal, editor::flipHorizontal, {1, 1}, 29, {9, 1}, 26},
      {"hex flip V, row 1 to row 9", Hexagonal, editor::flipVertical, {1, 1}, 25, {5, 9}, 29},
      {"hex flip V, row 2 to row 8", Hexagonal, editor::flipVertical, {3, 2}, 28, {6, 8}, 26},
      {"hex flip V, row 5 in place", Hexagonal, editor::flipVertical, {3, 5}, 27, {3, 5}, 24},
      {"square left wraps", Square, editor::moveBoardLeft, {1, 4}, 3, {9, 4}, 3},
      {"square right", Square, editor::moveBoardRight, {5, 4}, 3, {6, 4}, 3},
      {"square up wraps", Square, editor::moveBoardUp, {2, 1}, 3, {2, 9}, 3},
      {"square down", Square, editor::moveBoardDown, {2, 5}, 3, {2, 6}, 3},
      {"hex left wraps in an even row", Hexagonal, editor::moveBoardLeft, {2, 2}, 3, {9, 2}, 3},
      {"hex right wraps in an odd row", Hexagonal, editor::moveBoardRight, {13, 9}, 3, {5, 9}, 3},
      {"hex up: row 1 start to row 9 end", Hexagonal, editor::moveBoardUp, {1, 1}, 3, {10, 9}, 3},
      {"hex up: row 1 middle", Hexagonal, editor::moveBoardUp, {5, 1}, 3, {5, 9}, 3},
      {"hex up: odd row start from row 3", Hexagonal, editor::moveBoardUp, {10, 3}, 3, {1, 1}, 3},
      {"hex up: inside", Hexagonal, editor::moveBoardUp, {6, 6}, 3, {6, 5}, 3},
      {"hex down: row 9 end to row 1 start",
       Hexagonal,
       editor::moveBoardDown,
       {10, 9},
       3,
       {1, 1},
       3},
      {"hex down: row 1 start to row 3 end",
       Hexagonal,
       editor::moveBoardDown,
       {1, 1},
       3,
       {10, 3},
       3},
      {"hex down: inside", Hexagonal, editor::moveBoardDown, {6, 5}, 3, {6, 6}, 3},
  };
  for (const SingleCellCase& c : cases) {
    voidOutline(c.kind);
    puzzle.board[c.from.row][c.from.column] = static_cast<std::int16_t>(c.code);
    c.transform();
    // Every cell of the outline is checked, so a code left behind at its old place or copied to a
    // second one fails too. It also shows that flips leave VoidCode as it is.
    for (const Cell cell : outlineCells(c.kind)) {
      const bool target = cell.column == c.to.column && cell.row == c.to.row;
      EXPECT_EQ(puzzle.board[cell.row][cell.column], target ? c.codeAfter : VoidCode)
          << c.name << " at " << cell.column << "," << cell.row;
    }
  }
}

TEST_F(EditorTransforms, HexagonalMoveUpTurnsRowOneIntoTheEndOfRowNine) {
  voidOutline(Hexagonal);
  for (int c = 1; c <= 9; ++c) puzzle.board[1][c] = static_cast<std::int16_t>(c - 1);  // a1..a9
  editor::moveBoardUp();
  // Row 9 spans columns 5 to 13. Columns 5 to 9 exist in both rows and keep their codes; columns 1
  // to 4 have no cell there and go 9 to the right, so a1 moves from column 1 to column 10.
  const int expected[] = {4, 5, 6, 7, 8, 0, 1, 2, 3};  // a5..a9, a1..a4
  for (int k = 0; k < 9; ++k) EXPECT_EQ(puzzle.board[9][5 + k], expected[k]) << "column " << 5 + k;
}

// Distinct values in every cell of the outline: each transform moves them
// among the outline's cells only, and the extents stay the outline's.
TEST_F(EditorTransforms, EveryTransformIsAPermutationOfTheOutline) {
  const Transform transforms[] = {editor::flipHorizontal, editor::flipVertical,
                                  editor::moveBoardLeft,  editor::moveBoardRight,
                                  editor::moveBoardUp,    editor::moveBoardDown};
  for (int kind : {Square, Hexagonal}) {
    for (Transform t : transforms) {
      voidOutline(kind);
      std::vector<std::int16_t> before;
      // Values rise in reading order (100, 101, ...), so before is already sorted and can be
      // compared with the sorted after; a lost or doubled value shows as a difference.
      for (const Cell cell : outlineCells(kind)) {
        // Outside the flip tables, so only the places change.
        const auto value = static_cast<std::int16_t>(100 + before.size());
        puzzle.board[cell.row][cell.column] = value;
        before.push_back(value);
      }
      t();
      std::vector<std::int16_t> after;
      for (const Cell cell : outlineCells(kind))
        after.push_back(puzzle.board[cell.row][cell.column]);
      std::sort(after.begin(), after.end());
      EXPECT_EQ(after, before) << "kind " << kind;
      for (int r = FirstCellRow; r <= LastCellRow; ++r) {
        const RowExtent full = core::fullRowExtent(kind, r);
        EXPECT_EQ(puzzle.board[r][ExtentFirstColumn], full.first)
            << "kind " << kind << " row " << r;
        EXPECT_EQ(puzzle.board[r][ExtentLastColumn], full.last) << "kind " << kind << " row " << r;
      }
      // Rows 0 and 10 lie outside the outline and are not visited by outlineCells; these two
      // corners catch a transform that writes into the border.
      EXPECT_EQ(puzzle.board[0][0], VoidCode);
      EXPECT_EQ(puzzle.board[10][13], VoidCode);
    }
  }
}

TEST_F(EditorTransforms, EachTransformHasItsInverse) {
  // Left and right are paired in one order only; as both are permutations, the other order
  // follows.
  struct Pair {
    Transform first, second;
  } pairs[] = {{editor::moveBoardUp, editor::moveBoardDown},
               {editor::moveBoardDown, editor::moveBoardUp},
               {editor::moveBoardLeft, editor::moveBoardRight},
               {editor::flipHorizontal, editor::flipHorizontal},
               {editor::flipVertical, editor::flipVertical}};
  for (int kind : {Square, Hexagonal}) {
    for (const Pair& p : pairs) {
      voidOutline(kind);
      int i = 0;
      for (const Cell cell : outlineCells(kind)) {
        // The codes run 0, 7, 14, 21, ... and wrap within the flip tables, so a flip pair has to
        // restore the codes as well as the places.
        puzzle.board[cell.row][cell.column] = static_cast<std::int16_t>((7 * i++) % FlipMapSize);
      }
      BoardGrid before;
      before = puzzle.board;
      p.first();
      p.second();
      EXPECT_TRUE(puzzle.board == before) << "kind " << kind;
    }
  }
}

TEST_F(EditorTransforms, TheFlipTablesAreTheirOwnInverseAndLeavePiecesAlone) {
  for (const FlipMap* map : {&FlipHorizontalMap, &FlipVerticalMap}) {
    for (int code = 0; code < FlipMapSize; ++code) {
      // Each entry serves as an index again, so it has to lie within the table itself. Codes 10
      // and 11, for example, swap in a horizontal flip.
      EXPECT_EQ((*map)[(*map)[code]], code);
      if (code <= 9 || code == 12 || code == 15) {
        EXPECT_EQ((*map)[code], code);
      }
    }
  }
  // flipped has to check both ends of the range before it indexes: 30 is the first code past the
  // table and -1 lies before it.
  EXPECT_EQ(editor::flipped(FlipHorizontalMap, 30), 30);  // beyond the tables: as it is
  EXPECT_EQ(editor::flipped(FlipVerticalMap, -1), -1);
}

}  // namespace
