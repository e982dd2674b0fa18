// Moves: rotations and slides shift exactly the pieces they should, keep
// correctCount exact, report exactly the cells they write, and every move is
// undone by its inverse; the legal moves and the shuffle of a position; and
// all of it on puzzles of the test's own, with the screen untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "core/board.h"
#include "core/builtin_boards.h"
#include "core/moves.h"
#include "platform/clock_random.h"
#include "platform/screen.h"
#include "tests/core/board_fixture.h"

namespace {

using Cell = std::pair<int, int>;  // column, row

// The cells the moves of a test reported, in order.
std::vector<Cell> redrawn;

// A move on the game's puzzle, its written cells noted.
void moveAt(int column, int row, MoveCode moveCode) {
  for (const CellPosition cell : core::applyMove(puzzle, column, row, moveCode))
    redrawn.emplace_back(cell.column, cell.row);
}

class CoreMovesTest : public CoreBoardTest {
 protected:
  void SetUp() override {
    CoreBoardTest::SetUp();
    redrawn.clear();
  }
};

// An open board of the given kind: every cell of the full outline void,
// Board and TargetBoard alike. Tests then place what they need.
void openBoard(int kind) {
  puzzle.gridKind = static_cast<std::int16_t>(kind);
  core::setFullRowExtents(puzzle.targetBoard, kind);
  core::copyTargetIntoBoard(puzzle);
}

// Puts a code into both grids, so the cell starts out correct.
void place(int column, int row, int code) {
  puzzle.board[row][column] = static_cast<std::int16_t>(code);
  puzzle.targetBoard[row][column] = static_cast<std::int16_t>(code);
}

void startCounting() {
  core::buildHandleList(puzzle);
  puzzle.gameState.correctCount = recountCorrect();
}

// The two MoveCodes of a handle's family, forward first.
std::pair<MoveCode, MoveCode> familyMoves(int code) {
  const int base = code - code % 3;
  return {base + 1, base + 2};
}

MoveCode randomMoveAt(int code, std::mt19937& random) {
  const auto [forward, backward] = familyMoves(code);
  return random() % 2 ? forward : backward;
}

void scramble(std::mt19937& random, int moves) {
  for (int i = 0; i < moves; ++i) {
    const int h = static_cast<int>(random() % puzzle.gameState.handleCount) + 1;
    const int c = puzzle.handleList.column[h], r = puzzle.handleList.row[h];
    moveAt(c, r, randomMoveAt(puzzle.board[r][c], random));
  }
}

std::vector<int> pieceCodes(const BoardGrid& grid) {
  std::vector<int> codes;
  for (int r = 0; r < BoardRows; ++r) {
    for (int c = 0; c < InfoColumn; ++c) {
      if (core::isPiece(grid[r][c])) codes.push_back(grid[r][c]);
    }
  }
  std::sort(codes.begin(), codes.end());
  return codes;
}

TEST(CoreMoveCodes, InverseTurnsTheSameHandleTheOtherWay) {
  for (int code = 10; code <= 29; ++code) {
    if (code % 3 == 0) continue;
    SCOPED_TRACE(code);
    const MoveCode other = core::inverseMove(code);
    EXPECT_EQ(other, code % 3 == 1 ? code + 1 : code - 1);
    EXPECT_EQ(core::inverseMove(other), code);
  }
}

TEST(CoreMoveCodes, ResolveDirectionAtTheZoneBorders) {
  struct Case {
    int code, dx, dy;
    MoveCode expected;
  };
  const Case cases[] = {
      {9, 15, 0, 11},   {9, 16, 31, 10},  {12, 15, 0, 14},  {12, 16, 0, 13},  {15, 31, 15, 17},
      {15, 0, 16, 16},  {18, 16, 15, 20}, {18, 16, 16, 19}, {21, 10, 10, 23}, {21, 10, 11, 22},
      {21, 11, 10, 23}, {24, 0, 24, 26},  {24, 1, 24, 25},  {24, 48, 0, 26},  {27, 0, 8, 29},
      {27, 0, 9, 28},   {27, 16, 16, 29}, {27, 15, 16, 28},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " at " << c.dx << "," << c.dy);
    EXPECT_EQ(core::resolveDirection(c.code, c.dx, c.dy), c.expected);
  }
}

TEST(CoreMoveCodes, OneWayCodesResolveToThemselves) {
  for (int code = 10; code <= 29; ++code) {
    if (code % 3 == 0) continue;
    EXPECT_EQ(core::resolveDirection(code, 0, 0), code);
    EXPECT_EQ(core::resolveDirection(code, 31, 31), code);
  }
}

// Every handle of every built-in board, both ways, from a scrambled board:
// the inverse move puts back every cell and correctCount.
TEST_F(CoreMovesTest, InverseRestoresEveryBoardAndCount) {
  std::mt19937 random(1234);
  for (int n = 1; n <= BuiltInBoardCount; ++n) {
    SCOPED_TRACE(testing::Message() << "board " << n);
    startBuiltInBoard(n);
    scramble(random, 40);
    BoardGrid before;
    before = puzzle.board;
    const int correctBefore = puzzle.gameState.correctCount;
    for (int h = 1; h <= puzzle.gameState.handleCount; ++h) {
      const int c = puzzle.handleList.column[h], r = puzzle.handleList.row[h];
      const auto [forward, backward] = familyMoves(puzzle.board[r][c]);
      for (MoveCode move : {forward, backward}) {
        SCOPED_TRACE(testing::Message() << "handle " << c << "," << r << " move " << move);
        moveAt(c, r, move);
        moveAt(c, r, core::inverseMove(move));
        ASSERT_TRUE(puzzle.board == before);
        ASSERT_EQ(puzzle.gameState.correctCount, correctBefore);
      }
    }
  }
}

// Long random play on every board: the count never drifts, the pieces are
// only permuted, and voids, handles, extents and the InfoColumn never move.
TEST_F(CoreMovesTest, RandomPlayKeepsEveryInvariant) {
  std::mt19937 random(20240611);
  for (int n = 1; n <= BuiltInBoardCount; ++n) {
    SCOPED_TRACE(testing::Message() << "board " << n);
    startBuiltInBoard(n);
    BoardGrid start;
    start = puzzle.board;
    const std::vector<int> pieces = pieceCodes(puzzle.board);
    for (int i = 0; i < 2000; ++i) {
      const int h = static_cast<int>(random() % puzzle.gameState.handleCount) + 1;
      const int c = puzzle.handleList.column[h], r = puzzle.handleList.row[h];
      moveAt(c, r, randomMoveAt(puzzle.board[r][c], random));
      ASSERT_EQ(puzzle.gameState.correctCount, recountCorrect()) << "after move " << i;
    }
    for (int r = 0; r < BoardRows; ++r) {
      for (int col = 0; col < BoardColumns; ++col) {
        ASSERT_EQ(core::isPiece(puzzle.board[r][col]), core::isPiece(start[r][col]))
            << r << "," << col;
        if (!core::isPiece(start[r][col])) {
          ASSERT_EQ(puzzle.board[r][col], start[r][col]) << r << "," << col;
        }
      }
    }
    EXPECT_EQ(pieceCodes(puzzle.board), pieces);
  }
}

TEST_F(CoreMovesTest, MovesReportExactlyTheCellsTheyWrite) {
  std::mt19937 random(99);
  for (int n : {1, 4, 9, 12, 20, 23}) {
    SCOPED_TRACE(testing::Message() << "board " << n);
    startBuiltInBoard(n);
    for (int i = 0; i < 200; ++i) {
      const int h = static_cast<int>(random() % puzzle.gameState.handleCount) + 1;
      const int c = puzzle.handleList.column[h], r = puzzle.handleList.row[h];
      BoardGrid before;
      before = puzzle.board;
      redrawn.clear();
      moveAt(c, r, randomMoveAt(puzzle.board[r][c], random));
      for (const Cell& cell : redrawn)
        ASSERT_TRUE(core::isPiece(puzzle.board[cell.second][cell.first]));
      for (int row = 1; row <= 9; ++row) {
        for (int col = 1; col <= LastCellColumn; ++col) {
          if (puzzle.board[row][col] == before[row][col]) continue;
          ASSERT_NE(std::find(redrawn.begin(), redrawn.end(), Cell{col, row}), redrawn.end());
        }
      }
    }
  }
}

TEST_F(CoreMovesTest, AMoveDrawsNothing) {
  openBoard(0);
  place(1, 1, 1);
  place(2, 1, 2);
  place(3, 1, 13);
  startCounting();
  const auto changes = screen.changeCount;
  moveAt(3, 1, 13);
  EXPECT_EQ(screen.changeCount, changes);
  EXPECT_EQ(redrawn, (std::vector<Cell>{{1, 1}, {2, 1}}));
  EXPECT_EQ(puzzle.board[1][1], 2);
  EXPECT_EQ(puzzle.board[1][2], 1);
}

TEST_F(CoreMovesTest, RowSlideClosesUpOverHandles) {
  // A B handle C, left to right, in a row whose extent is exactly these cells.
  openBoard(0);
  puzzle.board[1][ExtentFirstColumn] = puzzle.targetBoard[1][ExtentFirstColumn] = 2;
  puzzle.board[1][ExtentLastColumn] = puzzle.targetBoard[1][ExtentLastColumn] = 5;
  place(1, 1, 6);  // outside the extent: Board holds void there
  puzzle.board[1][1] = VoidCode;
  place(2, 1, 1);
  place(3, 1, 2);
  place(4, 1, 12);
  place(5, 1, 3);
  startCounting();
  moveAt(4, 1, 13);
  EXPECT_EQ(puzzle.board[1][2], 3);
  EXPECT_EQ(puzzle.board[1][3], 1);
  EXPECT_EQ(puzzle.board[1][4], 12);
  EXPECT_EQ(puzzle.board[1][5], 2);
  EXPECT_EQ(puzzle.board[1][1], VoidCode);
  EXPECT_EQ(redrawn, (std::vector<Cell>{{2, 1}, {3, 1}, {5, 1}}));
  EXPECT_EQ(puzzle.gameState.correctCount, 0);
  moveAt(4, 1, 14);
  EXPECT_EQ(puzzle.board[1][2], 1);
  EXPECT_EQ(puzzle.board[1][3], 2);
  EXPECT_EQ(puzzle.board[1][5], 3);
  EXPECT_EQ(puzzle.gameState.correctCount, 3);
}

// Pieces p1..p8 clockwise from the upper left hold codes 0..7.
class CoreSquareRingTest : public CoreMovesTest {
 protected:
  static constexpr Cell Ring[8] = {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {1, 2}};
  void SetUp() override {
    CoreMovesTest::SetUp();
    openBoard(0);
    for (int k = 0; k < 8; ++k) place(Ring[k].first, Ring[k].second, k);
    place(2, 2, 9);
    startCounting();
  }
  int at(int k) const { return puzzle.board[Ring[k].second][Ring[k].first]; }
};

TEST_F(CoreSquareRingTest, ClockwiseMovesEveryPieceOnePlace) {
  moveAt(2, 2, 10);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(at(k), (k + 7) % 8) << k;  // p8 upper left, p1 top
  EXPECT_EQ(puzzle.gameState.correctCount, 0);
  EXPECT_EQ(redrawn, std::vector<Cell>(std::begin(Ring), std::end(Ring)));
}

TEST_F(CoreSquareRingTest, CounterClockwiseMovesEveryPieceBack) {
  moveAt(2, 2, 11);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(at(k), (k + 1) % 8) << k;  // p2 upper left, p3 top
  std::vector<Cell> backwards(std::rbegin(Ring), std::rend(Ring));
  EXPECT_EQ(redrawn, backwards);
}

TEST_F(CoreSquareRingTest, EightTurnsComeRoundAgain) {
  for (int i = 0; i < 8; ++i) moveAt(2, 2, 10);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(at(k), k);
  EXPECT_EQ(puzzle.gameState.correctCount, 8);
}

TEST_F(CoreMovesTest, RingSkipsHandlesAndVoids) {
  openBoard(0);
  place(2, 2, 10);
  place(1, 1, 1);   // upper left
  place(3, 2, 2);   // right
  place(2, 3, 3);   // down
  place(2, 1, 15);  // up: a handle
  place(3, 3, 12);  // lower right: a handle
  startCounting();  // upper right, lower left, left stay void
  moveAt(2, 2, 10);
  EXPECT_EQ(puzzle.board[2][3], 1);
  EXPECT_EQ(puzzle.board[3][2], 2);
  EXPECT_EQ(puzzle.board[1][1], 3);
  EXPECT_EQ(puzzle.board[1][2], 15);
  EXPECT_EQ(puzzle.board[3][3], 12);
  EXPECT_EQ(puzzle.board[1][3], VoidCode);
  EXPECT_EQ(redrawn, (std::vector<Cell>{{1, 1}, {3, 2}, {2, 3}}));
}

TEST_F(CoreMovesTest, HexagonalRingHasSixNeighbours) {
  openBoard(1);
  const int c = 5, r = 5;
  place(c, r, 9);
  // upper left, upper right, right, lower right, lower left, left
  const Cell ring[6] = {{c - 1, r - 1}, {c, r - 1}, {c + 1, r},
                        {c + 1, r + 1}, {c, r + 1}, {c - 1, r}};
  for (int k = 0; k < 6; ++k) place(ring[k].first, ring[k].second, k);
  place(c + 1, r - 1, 6);  // no neighbours in the hexagonal layout
  place(c - 1, r + 1, 6);
  startCounting();
  moveAt(c, r, 10);
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(puzzle.board[ring[k].second][ring[k].first], (k + 5) % 6) << k;
  EXPECT_EQ(puzzle.board[r - 1][c + 1], 6);
  EXPECT_EQ(puzzle.board[r + 1][c - 1], 6);
  EXPECT_EQ(redrawn, std::vector<Cell>(std::begin(ring), std::end(ring)));
  redrawn.clear();
  moveAt(c, r, 11);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(puzzle.board[ring[k].second][ring[k].first], k) << k;
  EXPECT_EQ(std::count(redrawn.begin(), redrawn.end(), Cell{c + 1, r - 1}), 0);
  EXPECT_EQ(std::count(redrawn.begin(), redrawn.end(), Cell{c - 1, r + 1}), 0);
}

// A lone piece on a ring or a line is written with its own value: redrawn,
// count unchanged, whether or not it is in its target place.
TEST_F(CoreMovesTest, OnePieceRingOrLineRedrawsThatCellOnly) {
  const struct {
    int handle;
    Cell piece;  // the only piece around or along the handle at (4, 4)
  } cases[] = {{9, {5, 5}}, {12, {6, 4}}, {15, {4, 7}}, {18, {6, 6}}, {21, {2, 6}}};
  for (const auto& c : cases) {
    for (bool correct : {true, false}) {
      SCOPED_TRACE(testing::Message()
                   << "handle " << c.handle << (correct ? " correct" : " wrong"));
      core::resetBoardState();
      redrawn.clear();
      openBoard(0);
      const auto [column, row] = c.piece;
      place(4, 4, c.handle);
      place(column, row, 2);
      if (!correct) puzzle.targetBoard[row][column] = 3;
      startCounting();
      const int count = puzzle.gameState.correctCount;
      const auto [forward, backward] = familyMoves(c.handle);
      for (MoveCode move : {forward, backward}) {
        moveAt(4, 4, move);
        EXPECT_EQ(puzzle.board[row][column], 2);
        EXPECT_EQ(puzzle.gameState.correctCount, count);
      }
      EXPECT_EQ(redrawn, (std::vector<Cell>{c.piece, c.piece}));
    }
  }
}

TEST_F(CoreMovesTest, EmptyRingAndEmptyLineDrawNothing) {
  openBoard(0);
  place(5, 5, 9);
  place(5, 4, 12);  // only handles and voids around and along
  place(6, 5, 15);
  startCounting();
  BoardGrid before;
  before = puzzle.board;
  for (MoveCode move : {10, 11}) moveAt(5, 5, move);
  for (MoveCode move : {13, 14}) moveAt(5, 4, move);
  for (MoveCode move : {16, 17}) moveAt(6, 5, move);
  EXPECT_TRUE(redrawn.empty());
  EXPECT_TRUE(puzzle.board == before);
}

TEST_F(CoreMovesTest, ColumnSlideRunsPastNarrowerExtents) {
  openBoard(0);
  for (int r = 1; r <= 9; ++r) place(3, r, r % 7);
  place(3, 5, 15);
  // Row 7 does not reach column 3: its cell is void in the Board.
  puzzle.board[7][ExtentFirstColumn] = puzzle.targetBoard[7][ExtentFirstColumn] = 5;
  puzzle.board[7][3] = VoidCode;
  startCounting();
  moveAt(3, 5, 16);
  const int after[10] = {0, 2 % 7, 1, 2, 3, 15, 4, VoidCode, 6, 8 % 7};
  // 9 % 7 = 2 wraps to the top; row 7 is skipped, 6 lands in row 8.
  for (int r = 1; r <= 9; ++r) EXPECT_EQ(puzzle.board[r][3], after[r]) << r;
  EXPECT_EQ(redrawn.size(), 7u);
}

TEST_F(CoreMovesTest, DiagonalFromTheLowerLeftCornerIsOnlyTheHandle) {
  openBoard(0);
  for (int r = 1; r <= 9; ++r)
    for (int c = 1; c <= 9; ++c) place(c, r, (c + r) % 7);
  place(1, 9, 18);
  startCounting();
  BoardGrid before;
  before = puzzle.board;
  moveAt(1, 9, 19);
  moveAt(1, 9, 20);
  EXPECT_TRUE(redrawn.empty());
  EXPECT_TRUE(puzzle.board == before);
}

TEST_F(CoreMovesTest, DiagonalFromTheLowerRightCornerWalksUpLeft) {
  openBoard(1);
  for (int k = 1; k <= 8; ++k) place(k + 4, k, k % 7);
  place(13, 9, 24);
  startCounting();
  moveAt(13, 9, 26);  // folds onto 20
  std::vector<Cell> walk;
  for (int k = 8; k >= 1; --k) walk.emplace_back(k + 4, k);
  EXPECT_EQ(redrawn, walk);
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(puzzle.board[k][k + 4], (k + 1) % 7) << k;
  EXPECT_EQ(puzzle.board[8][12], 1);
  EXPECT_EQ(puzzle.board[9][13], 24);
}

TEST_F(CoreMovesTest, AntiDiagonalWalksDownLeft) {
  openBoard(0);
  // column + row = 8: (7,1) .. (1,7), handle in the middle at (4,4)
  for (int r = 1; r <= 7; ++r) place(8 - r, r, r % 7);
  place(4, 4, 21);
  startCounting();
  moveAt(4, 4, 22);
  const int after[8] = {0, 0, 1, 2, 21, 3, 5, 6};  // 7 % 7 = 0 wraps to the top
  for (int r = 1; r <= 7; ++r) EXPECT_EQ(puzzle.board[r][8 - r], after[r]) << r;
  moveAt(4, 4, 23);
  for (int r = 1; r <= 7; ++r) {
    if (r == 4) continue;
    EXPECT_EQ(puzzle.board[r][8 - r], r % 7) << r;
  }
}

// The hexagonal axis codes move exactly like the codes they fold onto.
TEST_F(CoreMovesTest, HexagonalAxesMoveLikeTheirFoldedCodes) {
  const std::pair<MoveCode, MoveCode> pairs[] = {{25, 19}, {26, 20}, {28, 16}, {29, 17}};
  for (const auto& [axis, folded] : pairs) {
    SCOPED_TRACE(axis);
    BoardGrid viaAxis;
    startBuiltInBoard(20);
    std::mt19937 random(5);
    scramble(random, 30);
    BoardGrid start;
    start = puzzle.board;
    moveAt(7, 5, axis);
    viaAxis = puzzle.board;
    const int countViaAxis = puzzle.gameState.correctCount;
    puzzle.board = start;
    puzzle.gameState.correctCount = recountCorrect();
    moveAt(7, 5, folded);
    EXPECT_TRUE(puzzle.board == viaAxis);
    EXPECT_EQ(puzzle.gameState.correctCount, countViaAxis);
    EXPECT_FALSE(puzzle.board == start);
  }
}

TEST_F(CoreMovesTest, TwoWayAndNonHandleCodesChangeNothing) {
  startBuiltInBoard(3);
  BoardGrid before;
  before = puzzle.board;
  for (int code : {0, 8, 9, 12, 15, 18, 21, 24, 27, 30}) moveAt(5, 4, code);
  EXPECT_TRUE(puzzle.board == before);
  EXPECT_TRUE(redrawn.empty());
}

// A saved game's move lists may name any position: where there is no cell
// nothing moves and nothing is read or drawn outside the grid.
TEST_F(CoreMovesTest, MovesAtNoCellChangeNothing) {
  startBuiltInBoard(9);
  BoardGrid before;
  before = puzzle.board;
  const Cell nowhere[] = {{0, 5},  {14, 5},    {5, 0},  {5, 10},
                          {-3, 4}, {200, 200}, {5, -7}, {-32768, 32767}};
  for (const Cell& at : nowhere) {
    for (MoveCode move : {10, 11, 13, 14, 16, 17, 19, 20, 22, 23, 25, 26, 28, 29}) {
      for (int kind : {0, 1}) {
        puzzle.gridKind = static_cast<std::int16_t>(kind);
        moveAt(at.first, at.second, move);
      }
    }
  }
  EXPECT_TRUE(puzzle.board == before);
  EXPECT_TRUE(redrawn.empty());
}

// Two puzzles moved in turn in one process: each keeps its own pieces and
// count, and neither the game's puzzle nor the screen sees anything of it.
TEST_F(CoreMovesTest, TwoPuzzlesMoveSideBySideWithoutTheScreen) {
  Puzzle puzzles[2] = {core::builtInPuzzle(4), core::builtInPuzzle(20)};
  const Puzzle starts[2] = {puzzles[0], puzzles[1]};
  const Puzzle game = puzzle;
  const auto changes = screen.changeCount;
  std::mt19937 random(7);
  std::vector<core::Move> made[2];
  for (int i = 0; i < 300; ++i) {
    for (int k : {0, 1}) {
      const core::MoveList moves = core::legalMoves(puzzles[k]);
      ASSERT_GT(moves.count, 0);
      const core::Move m = moves.move[random() % moves.count];
      EXPECT_GT(core::applyMove(puzzles[k], m.column, m.row, m.code).count, 0);
      ASSERT_EQ(puzzles[k].gameState.correctCount, recountCorrect(puzzles[k]));
      made[k].push_back(m);
    }
  }
  EXPECT_EQ(screen.changeCount, changes);
  EXPECT_EQ(puzzle, game);
  for (int k : {0, 1}) {
    EXPECT_NE(puzzles[k], starts[k]);
    for (auto m = made[k].rbegin(); m != made[k].rend(); ++m)
      core::applyMove(puzzles[k], m->column, m->row, core::inverseMove(m->code));
    EXPECT_EQ(puzzles[k], starts[k]) << k;
  }
}

TEST_F(CoreMovesTest, LegalMovesTurnTwoWayHandlesEitherWayAndOneWayHandlesTheirWay) {
  openBoard(0);
  place(2, 2, 9);
  place(5, 2, 13);
  place(3, 4, 17);
  place(8, 6, 24);
  place(4, 8, 30);  // past the last handle code: a board file's stray value
  place(1, 1, 0);
  startCounting();
  const core::MoveList moves = core::legalMoves(puzzle);
  const std::vector<core::Move> expected = {{2, 2, 10}, {2, 2, 11}, {5, 2, 13},
                                            {3, 4, 17}, {8, 6, 25}, {8, 6, 26}};
  EXPECT_EQ(std::vector<core::Move>(moves.begin(), moves.end()), expected);
}

TEST_F(CoreMovesTest, SolvedWhenEveryPieceIsBack) {
  Puzzle p = core::builtInPuzzle(7);
  EXPECT_TRUE(core::isSolved(p));
  int unsolving = 0;  // moves that only swap like colours leave it solved
  for (const core::Move& m : core::legalMoves(p)) {
    core::applyMove(p, m.column, m.row, m.code);
    if (!core::isSolved(p)) ++unsolving;
    core::applyMove(p, m.column, m.row, core::inverseMove(m.code));
    EXPECT_TRUE(core::isSolved(p));
  }
  EXPECT_GT(unsolving, 0);
}

// A scramble is its generator's and nothing else's: the same seed gives the
// same scramble, move by move, and the program's own generator is untouched.
TEST_F(CoreMovesTest, AShuffleFollowsTheGeneratorItIsGiven) {
  const Puzzle start = core::builtInPuzzle(12);
  Puzzle whole = start, byMoves = start;
  RandomGenerator first, second;
  platform::randomSeed(first, 4321.5);
  platform::randomSeed(second, 4321.5);
  core::shuffle(whole, 80, first);
  for (int i = 0; i < 80; ++i) {
    const core::Move m = core::shuffleMove(byMoves, second);
    core::applyMove(byMoves, m.column, m.row, m.code);
  }
  EXPECT_EQ(whole, byMoves);
  EXPECT_EQ(first, second);
  EXPECT_NE(whole, start);
  EXPECT_EQ(randomGenerator, RandomGenerator{});
  Puzzle reseeded = start;
  platform::randomSeed(first, 4321.5);
  core::shuffle(reseeded, 80, first);
  EXPECT_EQ(reseeded, whole);
}

// A two-way handle is scrambled either way, a one-way handle only against
// its way, so that the player's turn undoes it.
TEST_F(CoreMovesTest, ShuffleMovesTurnOneWayHandlesAgainstTheirWay) {
  openBoard(0);
  place(2, 2, 9);
  place(5, 5, 13);
  place(7, 7, 20);
  place(1, 1, 0);
  startCounting();
  RandomGenerator random;
  std::vector<core::Move> seen;
  for (int i = 0; i < 300; ++i) {
    const core::Move m = core::shuffleMove(puzzle, random);
    if (std::find(seen.begin(), seen.end(), m) == seen.end()) seen.push_back(m);
  }
  std::sort(seen.begin(), seen.end(), [](const core::Move& a, const core::Move& b) {
    return a.column != b.column ? a.column < b.column : a.code < b.code;
  });
  EXPECT_EQ(seen, (std::vector<core::Move>{{2, 2, 10}, {2, 2, 11}, {5, 5, 14}, {7, 7, 19}}));
}

TEST_F(CoreMovesTest, AShuffleWithoutHandlesChangesNothing) {
  openBoard(0);
  place(1, 1, 0);
  startCounting();
  const Puzzle before = puzzle;
  RandomGenerator random;
  core::shuffle(puzzle, 50, random);
  EXPECT_EQ(puzzle, before);
  EXPECT_EQ(random, RandomGenerator{});
}

}  // namespace
