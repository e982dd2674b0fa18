// The built-in boards: every text decodes to a complete, playable target
// with the counts the game's board list promises.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/board.h"
#include "core/builtin_boards.h"
#include "platform/errors.h"
#include "tests/core/board_fixture.h"

namespace {

// Holds each built-in board against a table of expected kind, piece and handle counts, and pins
// some boards cell by cell. Loading decodes a text into the global puzzle's target only; counts
// appear after buildHandleList, and the Board is filled when a game is started from the target.
// Most tests walk the table and reload the target for each entry. The last two instead ask for
// puzzles of their own, built-in or shuffled from a seed, and compare those with the game's puzzle
// or with fixed hashes.
struct BoardFacts {
  int number;
  int kind;  // 0 square, 1 hexagonal
  int pieces;
  int handles;
};

// -2 and -1 are the blank square and hexagonal boards.
const BoardFacts AllBoards[BuiltInBoardTextCount] = {
    {-2, 0, 0, 0},   {-1, 1, 0, 0},   {1, 0, 36, 12},  {2, 1, 19, 15},  {3, 0, 48, 15},
    {4, 1, 28, 18},  {5, 0, 13, 4},   {6, 1, 33, 10},  {7, 0, 40, 9},   {8, 1, 24, 7},
    {9, 0, 49, 28},  {10, 1, 36, 21}, {11, 0, 39, 9},  {12, 1, 25, 18}, {13, 0, 33, 6},
    {14, 1, 31, 12}, {15, 0, 36, 8},  {16, 1, 28, 11}, {17, 0, 27, 7},  {18, 1, 37, 12},
    {19, 0, 27, 11}, {20, 1, 49, 22}, {21, 0, 26, 8},  {22, 1, 30, 6},  {23, 0, 41, 8},
    {24, 1, 24, 6},  {25, 0, 33, 8},  {26, 1, 18, 7},  {27, 0, 29, 6},  {28, 1, 21, 4},
    {29, 0, 40, 8},  {30, 1, 25, 9},
};

// Adds nothing to the fixture; it gives these tests a suite name of their own while keeping the
// reset and the loaded tiles.
class CoreBuiltInBoardsTest : public CoreBoardTest {};

TEST_F(CoreBuiltInBoardsTest, EveryBoardMatchesItsFacts) {
  for (const BoardFacts& facts : AllBoards) {
    SCOPED_TRACE(testing::Message() << "board " << facts.number);
    EXPECT_EQ(core::boardText(facts.number).size(), static_cast<size_t>(BoardTextLength));
    core::loadBuiltInBoard(facts.number);
    // Loading does not count anything, so the list must be built before the counts are compared.
    core::buildHandleList(puzzle);
    EXPECT_EQ(puzzle.gameState.pieceCount, facts.pieces);
    EXPECT_EQ(puzzle.gameState.handleCount, facts.handles);
    if (facts.number > 0) {
      EXPECT_EQ(puzzle.targetBoard[1][InfoColumn], facts.kind);
      EXPECT_EQ(puzzle.targetBoard[0][InfoColumn], 0);
      // The stored number stops at 33: board 2 with 19 pieces stores 19, board 3 with 48 stores
      // 33. It therefore cannot stand in for the counted pieces.
      EXPECT_EQ(puzzle.targetBoard[2][InfoColumn], std::min(facts.pieces, 33));
      for (int r = 3; r <= 9; ++r) EXPECT_EQ(puzzle.targetBoard[r][InfoColumn], 0);
    } else {
      // A blank board has no pieces or handles, but its rows are opened to the full outline of its
      // kind, so its cells lie inside the extents.
      for (int r = 1; r <= 9; ++r) {
        EXPECT_EQ(puzzle.targetBoard[r][ExtentFirstColumn],
                  core::fullRowExtent(facts.kind, r).first);
        EXPECT_EQ(puzzle.targetBoard[r][ExtentLastColumn], core::fullRowExtent(facts.kind, r).last);
      }
    }
  }
}

TEST_F(CoreBuiltInBoardsTest, EveryBoardIsVoidOutsideItsText) {
  for (const BoardFacts& facts : AllBoards) {
    SCOPED_TRACE(testing::Message() << "board " << facts.number);
    core::loadBuiltInBoard(facts.number);
    for (int c = 0; c < BoardColumns; ++c) EXPECT_EQ(puzzle.targetBoard[10][c], VoidCode);
    for (int c = 0; c < InfoColumn; ++c) EXPECT_EQ(puzzle.targetBoard[0][c], VoidCode);
    for (int r = 1; r <= 9; ++r) {
      EXPECT_EQ(puzzle.targetBoard[r][0], VoidCode);
      EXPECT_EQ(puzzle.targetBoard[r][14], VoidCode);
    }
    for (int r = 1; r <= 9; ++r) {
      const RowExtent extent = core::rowExtent(puzzle.targetBoard, r);
      for (int c = extent.first; c <= extent.last; ++c) {
        const int code = puzzle.targetBoard[r][c];
        // Void cells may lie inside an extent, so 8 is allowed. Code 7 is refused although isPiece
        // accepts it: no built-in board uses it.
        EXPECT_TRUE(code >= 0 && code <= 29 && code != 7) << "row " << r << " column " << c;
      }
    }
  }
}

TEST_F(CoreBuiltInBoardsTest, DecodingTwiceGivesTheSameTarget) {
  BoardGrid first;
  for (const BoardFacts& facts : AllBoards) {
    SCOPED_TRACE(testing::Message() << "board " << facts.number);
    core::loadBuiltInBoard(facts.number);
    first = puzzle.targetBoard;
    // Another board in between would leave its cells behind if decoding did not clear the target.
    // Board 30 needs a different partner, or it would only be loaded over itself.
    core::loadBuiltInBoard(facts.number == 30 ? 1 : 30);  // something else in between
    core::loadBuiltInBoard(facts.number);
    EXPECT_TRUE(first == puzzle.targetBoard);
  }
}

TEST_F(CoreBuiltInBoardsTest, LoadingTouchesNothingButTheTarget) {
  puzzle.gridKind = 1;
  puzzle.gameState.pieceCount = 5;
  puzzle.board[4][4] = 2;
  core::loadBuiltInBoard(1);
  // Board 1 is square, yet the grid kind stays hexagonal: a caller has to take the kind from the
  // info column itself after loading.
  EXPECT_EQ(puzzle.gridKind, 1);
  EXPECT_EQ(puzzle.gameState.pieceCount, 5);
  EXPECT_EQ(puzzle.gameState.handleCount, 0);
  EXPECT_EQ(puzzle.board[4][4], 2);
}

TEST_F(CoreBuiltInBoardsTest, BoardOneDecoded) {
  core::loadBuiltInBoard(1);
  EXPECT_EQ(puzzle.targetBoard[1][InfoColumn], 0);   // square
  EXPECT_EQ(puzzle.targetBoard[2][InfoColumn], 33);  // "X": stored, not counted
  for (int r : {1, 9}) {
    EXPECT_EQ(puzzle.targetBoard[r][InfoColumn], 0);
    EXPECT_EQ(puzzle.targetBoard[r][ExtentFirstColumn], EmptyRowFirst);
    EXPECT_EQ(puzzle.targetBoard[r][ExtentLastColumn], EmptyRowLast);
  }
  for (int r = 2; r <= 7; ++r) {
    SCOPED_TRACE(r);
    // The pieces form four blocks of 3 by 3: 1 and 0 side by side in rows 2..4, then 0 and 4 in
    // rows 5..7.
    const int left = r <= 4 ? 1 : 0, right = r <= 4 ? 0 : 4;
    for (int c = 2; c <= 4; ++c) EXPECT_EQ(puzzle.targetBoard[r][c], left);
    for (int c = 5; c <= 7; ++c) EXPECT_EQ(puzzle.targetBoard[r][c], right);
    EXPECT_EQ(puzzle.targetBoard[r][8], 12);
    EXPECT_EQ(puzzle.targetBoard[r][ExtentFirstColumn], 2);
    EXPECT_EQ(puzzle.targetBoard[r][ExtentLastColumn], 8);
  }
  for (int c = 2; c <= 7; ++c) EXPECT_EQ(puzzle.targetBoard[8][c], 15);
  EXPECT_EQ(puzzle.targetBoard[8][ExtentFirstColumn], 2);
  EXPECT_EQ(puzzle.targetBoard[8][ExtentLastColumn], 7);
  core::buildHandleList(puzzle);
  // Six rows of six pieces make 36. One slide handle at the end of each of those rows and six
  // under the columns make 12.
  EXPECT_EQ(puzzle.gameState.pieceCount, 36);
  EXPECT_EQ(puzzle.gameState.handleCount, 12);
}

// Boards 16 and 18 carry piece codes in rows 4..8, columns 2..4, left of
// those rows' extents: never counted, never copied into the Board.
TEST_F(CoreBuiltInBoardsTest, PiecesOutsideTheExtentsAreIgnored) {
  for (int n : {16, 18}) {
    SCOPED_TRACE(n);
    // Starting a game, not just loading, is needed here, because the Board is checked as well as
    // the target.
    startBuiltInBoard(n);
    int outside = 0;
    for (int r = 4; r <= 8; ++r) {
      for (int c = 2; c <= 4; ++c) {
        const RowExtent extent = core::rowExtent(puzzle.targetBoard, r);
        if (c >= extent.first && c <= extent.last) continue;
        if (core::isPiece(puzzle.targetBoard[r][c])) ++outside;
        EXPECT_EQ(puzzle.board[r][c], VoidCode);
      }
    }
    // Without a piece found outside, the loop would have checked nothing of interest and the test
    // would pass for no reason.
    EXPECT_GT(outside, 0);
  }
}

TEST_F(CoreBuiltInBoardsTest, BlankBoardsCarryVoidInTheInfoColumn) {
  for (int n : {-1, -2}) {
    SCOPED_TRACE(n);
    core::loadBuiltInBoard(n);
    // No grid kind can be read from a blank board, so whoever loads one must set the kind
    // separately.
    for (int r = 0; r < BoardRows; ++r) EXPECT_EQ(puzzle.targetBoard[r][InfoColumn], VoidCode);
  }
}

TEST_F(CoreBuiltInBoardsTest, OtherNumbersAreOutOfRange) {
  // -3 and 31 lie just past the two ends, and 0 is the gap between the blank boards and the
  // numbered ones.
  for (int n : {-3, 0, 31}) {
    SCOPED_TRACE(n);
    try {
      core::loadBuiltInBoard(n);
      ADD_FAILURE() << "no error raised";
    } catch (const GameError& error) {
      EXPECT_EQ(error.number, SubscriptOutOfRange);
    }
  }
}

// A built-in puzzle of its own is the game's puzzle as a new game starts
// from that board, and making it leaves the game's puzzle alone.
TEST_F(CoreBuiltInBoardsTest, ABuiltInPuzzleIsTheGamesStartOfThatBoard) {
  for (const BoardFacts& facts : AllBoards) {
    if (facts.number < 1) continue;
    SCOPED_TRACE(testing::Message() << "board " << facts.number);
    // The previous pass ended by starting a game in the global puzzle; without this reset the
    // comparison with a fresh Puzzle would fail from the second board on.
    shell::resetProgramState();
    const Puzzle made = core::builtInPuzzle(facts.number);
    EXPECT_EQ(puzzle, Puzzle{});
    // A start position has the Board equal to the target, so it counts as solved until something
    // is moved or shuffled.
    EXPECT_TRUE(core::isSolved(made));
    EXPECT_EQ(made.gameState.handleCount, facts.handles);
    startBuiltInBoard(facts.number);
    EXPECT_EQ(made.board, puzzle.board);
    EXPECT_EQ(made.targetBoard, puzzle.targetBoard);
    EXPECT_EQ(made.gridKind, puzzle.gridKind);
    EXPECT_EQ(made.handleList, puzzle.handleList);
    EXPECT_EQ(made.gameState, puzzle.gameState);
  }
}

// Cells are taken row by row across all columns, so extents and the info column enter the result
// as well as the tiles. The cast makes -1 count as 65535 instead of spreading its sign over 64
// bits, and the unsigned product wraps by rule, so the value is the same on every machine.
std::uint64_t boardHash(const BoardGrid& board) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a over the cells
  for (const BoardRow& row : board)
    for (std::int16_t c : row) h = (h ^ static_cast<std::uint16_t>(c)) * 1099511628211ull;
  return h;
}

// A seeded game's numbers mean one position on every machine and in the
// browser: the positions are pinned, so a change of the generator or of the
// shuffle shows here before a shared game opens differently.
TEST_F(CoreBuiltInBoardsTest, ASeededPuzzleIsTheSameEverywhere) {
  struct Case {
    int board, moves;
    std::uint32_t seed;
    std::uint64_t hash;
  };
  const Case cases[] = {
      {1, 20, 7, 2596743597448313ull},
      {12, 50, 786432, 10704017714692678427ull},
      {30, 80, 1572479u, 17436861819914869862ull},
  };
  for (const Case& c : cases) {
    const Puzzle p = core::seededPuzzle(c.board, c.moves, c.seed);
    EXPECT_EQ(boardHash(p.board), c.hash) << c.board;
    EXPECT_EQ(p.gameState.boardNumber, c.board);
    // Shuffling may change only the Board; the target must remain that of the untouched built-in
    // puzzle.
    EXPECT_TRUE(p.targetBoard == core::builtInPuzzle(c.board).targetBoard);
    // The next seed must give another position, which shows that the seed really reaches the
    // shuffle. Two seeds could in principle meet in one position, so this holds for the seeds
    // chosen here.
    EXPECT_FALSE(p.board == core::seededPuzzle(c.board, c.moves, c.seed + 1).board) << c.board;
  }
}

}  // namespace
