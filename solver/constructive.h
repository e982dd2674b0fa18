// The constructive method, for positions the searches find no way through:
// commutators of two handle moves that share one cell cycle three cells
// and leave every other cell alone; moved about by conjugation, they bring
// each cell its colour in turn without disturbing the cells done before.
// It is quick and needs no luck, but its solutions are long.
#pragma once

#include <vector>

#include "solver/budget.h"
#include "solver/search_model.h"

namespace solver {

// Moves (indices into the model's moves) that take `from` to the target,
// or none when the three-cycles cannot finish it (two cells left to swap)
// within `longest` moves.
std::vector<int> solveByThreeCycles(const SearchModel& model, const Colours& from, int longest,
                                    BudgetMeter& meter);

}  // namespace solver
