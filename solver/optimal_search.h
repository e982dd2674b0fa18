// Iterative deepening A* (Korf) towards the perimeter: depth-first with a
// growing bound on the moves made plus a bound no solution can beat, exact
// inside the perimeter. The first solution it finds is a shortest one.
#pragma once

#include <vector>

#include "solver/budget.h"
#include "solver/perimeter.h"
#include "solver/search_model.h"

struct OptimalResult {
  bool found = false;
  std::vector<int> moves;  // indices into the model's moves
  // No solution is shorter: the bound of the last search that ran through.
  int lowerBound = 0;
};

namespace solver {

// Searches bounds up to `longest` moves while the budget lasts. A
// perimeter that can grow is grown between passes while a level costs less
// than the pass it spares (a meeting in the middle, sized to the work).
OptimalResult searchOptimal(const SearchModel& model, Perimeter& perimeter, int longest,
                            BudgetMeter& meter);

}  // namespace solver
