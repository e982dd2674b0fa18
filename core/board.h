// The puzzle's data: the Board the player changes, the TargetBoard it must
// become again, the grid kind, the handle list and the counters of a game,
// all held in one Puzzle value. The functions in `core` take the puzzle they
// work on, so they run on any number of puzzles at once; the game's own is
// `puzzle`.
#pragma once

#include <array>
#include <cstdint>

#include "core/cell_codes.h"
#include "core/game_clock.h"

constexpr int BoardRows = 11;     // rows 0..10; 0 and 10 are void borders
constexpr int BoardColumns = 18;  // columns 0..17
constexpr int FirstCellRow = 1;
constexpr int LastCellRow = 9;
constexpr int LastCellColumn = 13;     // hexagonal boards reach column 13, square ones 9
constexpr int InfoColumn = 15;         // grid kind, piece count, saved counters
constexpr int ExtentFirstColumn = 16;  // where each row keeps its RowExtent
constexpr int ExtentLastColumn = 17;

constexpr std::int16_t EmptyRowFirst = 20;  // how a row with no cells is stored
constexpr std::int16_t EmptyRowLast = 0;

// [row][column], as stored in the board and game files; copies by
// assignment and compares with ==.
using BoardRow = std::array<std::int16_t, BoardColumns>;
using BoardGrid = std::array<BoardRow, BoardRows>;

namespace core {

// Where a cell can be at all: rows 1..9, columns 1..13.
constexpr bool isCellPosition(int column, int row) {
  return column >= 1 && column <= LastCellColumn && row >= FirstCellRow && row <= LastCellRow;
}

}  // namespace core

// A cell of the grid.
struct CellPosition {
  int column;
  int row;
  bool operator==(const CellPosition&) const = default;
};

// The playable columns of one row, first..last inclusive; empty when
// first > last.
struct RowExtent {
  int first;
  int last;
};

namespace core {

// The stored extent of a row, narrowed to the cell columns 1..13 so that a
// board read from a file can never lead a loop into the info or extent
// columns, or out of the grid.
RowExtent rowExtent(const BoardGrid& grid, int row);

// The extents of an empty grid of the given kind (the editor's outline).
RowExtent fullRowExtent(int kind, int row);

// Writes fullRowExtent of every row 1..9 into columns 16 and 17.
void setFullRowExtents(BoardGrid& grid, int kind);

// Narrows the stored extent of a row to its first and last cell that is not
// void, or stores the empty row when all of it is void: a board handed to
// play or saved never draws, counts or slides through void margins.
void trimRowExtent(BoardGrid& grid, int row);

// Fills all 198 elements with void.
void clearGrid(BoardGrid& grid);

}  // namespace core

// Room for every cell the extents can reach, rows 1..9 by columns 1..13:
// a board file may claim more cells than either grid's outline holds.
// 1-based; entry 0 is never used. The number in use is
// GameState::handleCount.
constexpr int HandleListSize = LastCellRow * LastCellColumn + 1;

struct HandleList {
  std::int16_t column[HandleListSize];
  std::int16_t row[HandleListSize];
  bool operator==(const HandleList&) const = default;
};

// The best move count before the first solution: no solution can beat it.
constexpr int NoBestYet = 1000;

struct GameState {
  int moveCount = 0;
  int correctCount = 0;  // piece cells whose Board code equals the target's
  int pieceCount = 0;
  int handleCount = 0;
  int bestMoveCount = 0;
  bool solvedOnce = false;
  bool solvedNow = false;  // the clock is stopped
  GameClock clock;         // startTime, clockNow, clockShown
  int boardNumber = -1;    // -1 none yet, 0 file or editor, 1..30 built in
  int lastBoardChoice = 0;
  bool modified = false;
  // A hint or Solve helped: a solution enters no best result. Not saved
  // (the game file has no place for it).
  bool helped = false;
  // How the game was scrambled: so many moves from the clock tick `seed`
  // (core::seededShuffle); what a shared link of the game holds. Not saved.
  int shuffleMoves = 0;
  std::uint32_t shuffleSeed = 0;
  bool operator==(const GameState&) const = default;
};

struct Puzzle {
  BoardGrid board{};
  BoardGrid targetBoard{};
  std::int16_t gridKind = 0;  // 0 square, anything else hexagonal (boards store 1)
  HandleList handleList{};
  GameState gameState{};

  // Both grids are void from the first moment of the run.
  constexpr Puzzle() {
    for (BoardRow& row : board) row.fill(VoidCode);
    targetBoard = board;
  }
  bool operator==(const Puzzle&) const = default;
};

extern Puzzle puzzle;

namespace core {

inline bool hexagonalGrid() { return puzzle.gridKind != 0; }

constexpr bool isHexagonal(const Puzzle& p) { return p.gridKind != 0; }

// Lists the TargetBoard's handles in reading order and counts its pieces,
// inside the extents only; sets handleCount and pieceCount.
void buildHandleList(Puzzle& p);

// The start of a game: the Board becomes void everywhere, then takes the
// target's extents and the target's cells inside them. The Board's
// InfoColumn stays void.
void copyTargetIntoBoard(Puzzle& p);

// The solved position a new game shuffles: the Board copied from the
// target, and every piece correct.
void startFromTarget(Puzzle& p);

// Every piece is where the target has it.
constexpr bool isSolved(const Puzzle& p) {
  return p.gameState.correctCount == p.gameState.pieceCount;
}

// Start-up values of everything above.
void resetBoardState();

}  // namespace core
