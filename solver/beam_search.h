// Beam search (a breadth-first search that keeps, at each depth, only the
// positions that look closest to the target) for scrambles too long to
// search through: it ends in the perimeter, whose exact distances finish
// the solution.
#pragma once

#include <vector>

#include "solver/budget.h"
#include "solver/perimeter.h"
#include "solver/search_model.h"

namespace solver {

// The shortest solution one beam of `width` positions ranked by `weights`
// finds, of fewer than `shorterThan` moves; empty when none (or the budget
// ran out first).
std::vector<int> searchBeam(const SearchModel& model, const Perimeter& perimeter, int width,
                            EstimateWeights weights, int shorterThan, BudgetMeter& meter);

}  // namespace solver

// The position a beam ranked best of all it kept, and the moves to it.
struct ClosestPosition {
  Colours colours{};
  std::vector<int> moves;
};

namespace solver {

// The same search, also noting the best-ranked position it kept.
std::vector<int> searchBeam(const SearchModel& model, const Perimeter& perimeter, int width,
                            EstimateWeights weights, int shorterThan, BudgetMeter& meter,
                            ClosestPosition& closest);

}  // namespace solver
