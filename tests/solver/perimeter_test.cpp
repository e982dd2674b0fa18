// The perimeter against distances counted breadth first on the board
// itself: every distance it keeps is exact and every position it lacks is
// at least its outside bound away, when it is built whole, when it grows a
// level at a time and when its last level is cut short.
#include "solver/perimeter.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/solver/solver_fixture.h"

namespace {

constexpr int Deepest = 6;

struct Build {
  const char* name;
  std::size_t capacity;
  bool growing;
};

class PerimeterTest : public SolverTest, public ::testing::WithParamInterface<Build> {};

TEST_P(PerimeterTest, KeepsExactDistancesAndBoundsTheRest) {
  const Build& build = GetParam();
  const Puzzle solved = solvedPosition(TwoRings);
  SearchModel model;
  ASSERT_TRUE(solver::buildSearchModel(solved, model));
  SolveBudget budget;
  BudgetMeter meter(budget);
  std::optional<Perimeter> built;
  if (build.growing) {
    built.emplace(model, build.capacity);
    while (built->canGrow()) built->grow(meter);
  } else {
    built.emplace(model, build.capacity, meter);
  }
  const Perimeter& perimeter = *built;
  EXPECT_LE(perimeter.size(), build.capacity);
  std::size_t kept = 0;
  for (const auto& [board, distance] : distancesWithin(solved, Deepest)) {
    Puzzle position = solved;
    position.board = board;
    SearchModel at;
    ASSERT_TRUE(solver::buildSearchModel(position, at));
    const int inside = perimeter.distance(model.keyOf(at.start));
    if (inside == StateTable::Absent) {
      EXPECT_GE(distance, perimeter.outsideBound());
      continue;
    }
    ++kept;
    EXPECT_EQ(inside, distance);
    EXPECT_EQ(static_cast<int>(perimeter.pathToTarget(at.start, model.keyOf(at.start)).size()),
              distance);
  }
  EXPECT_EQ(kept, perimeter.size());
}

INSTANTIATE_TEST_SUITE_P(Builds, PerimeterTest,
                         ::testing::Values(Build{"Whole", 1000, false}, Build{"Grown", 1000, true},
                                           Build{"LastLevelCutShort", 40, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
