// The three-cycle method finishes scrambles on its own, square and
// hexagonal, with one-way handles too, in sequences the core confirms.
#include "solver/constructive.h"

#include <gtest/gtest.h>

#include "core/builtin_boards.h"
#include "solver/search_model.h"
#include "solver/solver.h"
#include "tests/solver/solver_fixture.h"

namespace {

struct Scramble {
  int board;
  int amount;
};

class ThreeCycleMethod : public SolverTest, public ::testing::WithParamInterface<Scramble> {};

TEST_P(ThreeCycleMethod, SolvesAScrambleAlone) {
  const Puzzle start = core::seededPuzzle(GetParam().board, GetParam().amount, 3);
  SearchModel model;
  ASSERT_TRUE(solver::buildSearchModel(start, model));
  SolveBudget budget;
  budget.nodeLimit = 50000000;
  BudgetMeter meter(budget);
  const std::vector<int> moves =
      solver::solveByThreeCycles(model, model.start, LongestSolution, meter);
  ASSERT_FALSE(moves.empty());
  EXPECT_LE(moves.size(), LongestSolution);
  std::vector<PlayerMove> played;
  for (int m : moves) played.push_back(model.moves[m]);
  EXPECT_TRUE(solver::boardMatchesTarget(solver::replayMoves(start, played)));
}

// 1 square rotations, 12 hexagonal, 20 rows, 28 one-way handles.
INSTANTIATE_TEST_SUITE_P(BuiltIn, ThreeCycleMethod,
                         ::testing::Values(Scramble{1, 50}, Scramble{12, 50}, Scramble{20, 50},
                                           Scramble{28, 50}));

}  // namespace
