// The game's shuffle rule over a value. The handle codes are read from the
// solved board; a move never changes a handle, so the moves do not depend
// on what the earlier ones did to the pieces.
#include "solver/scramble.h"

#include <cmath>

#include "core/moves.h"
#include "platform/clock_random.h"

namespace {

// 0..n-1, each as likely.
int randomBelow(int n) {
  return static_cast<int>(std::floor(static_cast<double>(randomUnit()) * n));
}

// A one-way handle is shuffled the way the player cannot turn it, so that
// turning it the allowed way undoes the move.
int shuffleMoveFor(int code) {
  if (isTwoWayHandle(code)) return forwardOf(code) + randomBelow(2);
  return inverseMove(code);
}

}  // namespace

std::vector<PlayerMove> shuffleMoves(const Puzzle& solved, int amount, double seed) {
  const std::vector<GridCell> handles = shuffleHandles(solved);
  std::vector<PlayerMove> moves;
  if (handles.empty()) return moves;
  const RandomGenerator saved = randomGenerator;
  randomSeed(seed);
  for (int i = 0; i < amount; ++i) {
    const GridCell h = handles[randomBelow(static_cast<int>(handles.size()))];
    moves.push_back({h.column, h.row, shuffleMoveFor(solved.Board[h.row][h.column])});
  }
  randomGenerator = saved;
  return moves;
}

Puzzle seededScramble(int n, int amount, double seed) {
  const Puzzle solved = solvedBuiltInBoard(n);
  return replayMoves(solved, shuffleMoves(solved, amount, seed));
}
