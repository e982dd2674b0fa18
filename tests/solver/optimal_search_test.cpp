// The proven shortest solution against distances counted breadth first on
// the board itself, whatever room the perimeter has: levels cut short, or
// room to grow as deep as the search wants.
#include <gtest/gtest.h>

#include "solver/solver.h"
#include "tests/solver/solver_fixture.h"

namespace {

constexpr int Deepest = 7;

struct Room {
  const char* name;
  std::size_t perimeterPositions;
};

class OptimalSearch : public SolverTest, public ::testing::WithParamInterface<Room> {};

TEST_P(OptimalSearch, MatchesTheDistancesCountedBreadthFirst) {
  const Puzzle solved = solvedPosition(TwoRings);
  const std::map<BoardGrid, int> distances = distancesWithin(solved, Deepest);
  ASSERT_GT(distances.size(), 1000u);
  int checked = 0;
  for (const auto& [board, distance] : distances) {
    if (checked++ % 3 != 0 && distance < Deepest) continue;
    Puzzle start = solved;
    start.board = board;
    SolveBudget budget;
    budget.optimal = true;
    budget.nodeLimit = 1000000;
    budget.perimeterPositions = GetParam().perimeterPositions;
    const SolveResult result = solver::solvePosition(start, budget);
    ASSERT_EQ(result.outcome, SolveOutcome::Solved) << distance;
    ASSERT_EQ(static_cast<int>(result.moves.size()), distance);
    ASSERT_TRUE(result.optimal);
    ASSERT_EQ(result.lowerBound, distance);
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, OptimalSearch,
                         ::testing::Values(Room{"LevelsCutShort", 40}, Room{"Ample", 1 << 20}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
