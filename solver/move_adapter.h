// The solver's one contact with the rules of the core: which cells of a
// position hold pieces, which moves the player can make there, where each
// move sends every piece, and a replay of moves with the core's own move
// code. Everything else in solver/ works on what this file derives.
#pragma once

#include <cstdint>
#include <vector>

#include "core/board.h"

// A move as the player makes it and the game files keep it: the handle's
// cell and the MoveCode.
struct PlayerMove {
  int column = 0;
  int row = 0;
  int moveCode = 0;
  bool operator==(const PlayerMove&) const = default;
};

struct GridCell {
  int column = 0;
  int row = 0;
};

// What a position's moves do, with the piece cells numbered 0..n-1.
struct MoveTable {
  std::vector<GridCell> pieceCells;  // the piece cells in reading order
  // Every move a click can make: at a two-way handle both directions, at a
  // one-way handle its own code only. Moves that leave every piece where
  // it is are left out.
  std::vector<PlayerMove> moves;
  // destination[m][j]: the cell the piece at cell j is on after move m.
  std::vector<std::vector<int>> destination;
};

namespace solver {

// The cells, moves and permutations of `position`'s Board (its TargetBoard
// is not read).
MoveTable deriveMoveTable(const Puzzle& position);

// The handles the game's shuffle picks from: the TargetBoard's, in reading
// order, the way the game lists them.
std::vector<GridCell> shuffleHandles(const Puzzle& position);

// `position` after the moves, made one after the other by the core.
Puzzle replayMoves(const Puzzle& position, const std::vector<PlayerMove>& moves);

// Every piece cell of the Board holds its TargetBoard's code.
bool boardMatchesTarget(const Puzzle& position);

}  // namespace solver
