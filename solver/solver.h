// Solving a position with the player's moves: the shortest solution when
// it can be found and proven in the budget, otherwise the shortest one the
// long searches find, or word that the target cannot be reached.
#pragma once

#include <vector>

#include "core/board.h"
#include "solver/budget.h"
#include "solver/move_adapter.h"

// The undo list's length: a longer solution could not be taken back.
constexpr int LongestSolution = 500;

enum class SolveOutcome {
  Solved,      // `moves` solve it (none when it is solved already)
  Unsolvable,  // proven: the player's moves never reach the target
  NotFound,    // the budget ran out first
};

struct SolveResult {
  SolveOutcome outcome = SolveOutcome::NotFound;
  std::vector<PlayerMove> moves;
  int lowerBound = 0;    // no solution is shorter
  bool optimal = false;  // moves.size() == lowerBound
  std::int64_t nodes = 0;
};

namespace solver {

// Solves `position` (its Board towards its TargetBoard's colours). A
// solution is returned only after it has been replayed on a copy and ends
// solved, and has at most LongestSolution moves.
SolveResult solvePosition(const Puzzle& position, const SolveBudget& budget);

}  // namespace solver
