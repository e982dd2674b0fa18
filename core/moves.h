// Moves: a handle rotates the pieces around it or slides the pieces of its
// line by one place, cyclically; voids and handles keep their places.
//
// Every function here works on the Puzzle it is given and on nothing else:
// it draws nothing and reads no program-wide state, so a solver, a test or
// a benchmark can run it on any number of puzzles at once. A puzzle to
// start from: core::builtInPuzzle (builtin_boards.h), or a target of one's
// own with core::buildHandleList and core::startFromTarget (board.h).
#pragma once

#include <array>

#include "core/board.h"
#include "platform/clock_random.h"

// A handle code whose direction is settled: 10, 11, 13, 14, ... 28, 29.
using MoveCode = int;

namespace core {

// The MoveCode for a click at (dx, dy) inside the handle's 32x32 tile,
// measured from its top-left pixel. One-way codes come back unchanged.
MoveCode resolveDirection(int code, int dx, int dy);

// The same handle turned the other way.
MoveCode inverseMove(MoveCode moveCode);

// The cells a move wrote, in the order it wrote them; no line or ring holds
// more than a row's 13 cells.
struct MovedCells {
  std::array<CellPosition, LastCellColumn> cell;  // the first `count` only
  int count = 0;
  const CellPosition* begin() const { return cell.data(); }
  const CellPosition* end() const { return cell.data() + count; }
};

// Moves the pieces for the handle at (column, row), keeps correctCount
// exact and reports every cell it wrote (the caller draws them when the
// puzzle is on the screen). Codes that are not a MoveCode (two-way or
// non-handle codes), and positions where no cell can be (a saved game's
// lists may hold any), change nothing and report nothing.
MovedCells applyMove(Puzzle& puzzle, int column, int row, MoveCode moveCode);

// A handle and the way it is turned.
struct Move {
  int column;
  int row;
  MoveCode code;
  bool operator==(const Move&) const = default;
};

// The moves a player can make: a two-way handle turns either way (its code
// + 1 forward, + 2 backward), a one-way handle only its own way.
constexpr int MostLegalMoves = 2 * (HandleListSize - 1);
struct MoveList {
  std::array<Move, MostLegalMoves> move;  // the first `count` only
  int count = 0;
  const Move* begin() const { return move.data(); }
  const Move* end() const { return move.data() + count; }
};

// Every legal move of the position, handle by handle in the handle list's
// order (buildHandleList), forward before backward. Moves never move a
// handle, so every position of one puzzle has the same list: a search can
// take it once.
MoveList legalMoves(const Puzzle& puzzle);

// One move of a new game's scramble, drawn from `random`: a handle of the
// list, each as likely; a two-way handle either way, a one-way handle the
// way the player cannot turn it, so that turning it the allowed way undoes
// the move. The puzzle needs at least one handle.
Move shuffleMove(const Puzzle& puzzle, RandomGenerator& random);

// `moves` scramble moves applied in turn, as an unshown shuffle makes them;
// nothing when the puzzle has no handle.
void shuffle(Puzzle& puzzle, int moves, RandomGenerator& random);

// How many moves a new game's shuffle makes for the preference's amount
// (1 A Few, 2 Normal, 3 A Lot): 30 a step, less 10.
constexpr int shuffleMovesFor(int amount) { return 30 * amount - 10; }

inline constexpr std::array<int, 3> ShuffleMoveCounts = {shuffleMovesFor(1), shuffleMovesFor(2),
                                                         shuffleMovesFor(3)};

// One of those counts: what a seeded game may be scrambled with.
constexpr bool isShuffleMoveCount(long long moves) {
  for (int count : ShuffleMoveCounts)
    if (moves == count) return true;
  return false;
}

// The scramble of a seeded game: `moves` scramble moves drawn from the
// game's generator seeded as a game started at clock tick `seed` (below
// TicksPerDay) seeds it, so that the same three values (board, moves, seed)
// give the same position on every machine and in the browser, and any game
// can be made again from the tick it started at.
void seededShuffle(Puzzle& puzzle, int moves, std::uint32_t seed);

}  // namespace core
