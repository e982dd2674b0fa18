// The solver on small positions whose distances are known, on positions
// no player can solve, with one-way handles and within its budget.
#include "solver/solver.h"

#include <gtest/gtest.h>

#include "core/builtin_boards.h"
#include "tests/solver/solver_fixture.h"

namespace {

// A rotation handle with eight pieces around it, a row slide of five
// pieces beside them; the handles touch different pieces.
const std::vector<std::string> RingAndRow = {
    "012.",
    "7R3.",
    "654.",
    "S01234",
};
constexpr PlayerMove Clockwise{2, 2, 10}, Counter{2, 2, 11}, Right{1, 4, 13}, Left{1, 4, 14};

struct DistanceCase {
  const char* name;
  std::vector<std::string> board;
  std::vector<PlayerMove> scramble;
  int distance;
};

std::vector<PlayerMove> joined(std::vector<PlayerMove> a, const std::vector<PlayerMove>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const DistanceCase DistanceCases[] = {
    {"solved", RingAndRow, {}, 0},
    {"ring one", RingAndRow, {Clockwise}, 1},
    {"ring three", RingAndRow, repeated(Counter, 3), 3},
    {"ring five is three back", RingAndRow, repeated(Clockwise, 5), 3},
    {"ring four", RingAndRow, repeated(Clockwise, 4), 4},
    {"row two", RingAndRow, repeated(Right, 2), 2},
    {"row three is two back", RingAndRow, repeated(Left, 3), 2},
    {"both", RingAndRow, joined(repeated(Clockwise, 3), repeated(Left, 2)), 5},
    // The target is colours: alternating colours turned two places are solved.
    {"equal colours", {"010", "1R1", "010"}, repeated(Clockwise, 2), 0},
    {"equal colours one", {"010", "1R1", "010"}, {Clockwise}, 1},
    // A clockwise-only handle turned once more than needed goes the whole
    // way round: the seven other turns.
    {"one-way", {"012", "7C3", "654"}, {Clockwise}, 7},
};

class DistanceTable : public SolverTest, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(DistanceTable, FindsAShortestSolutionAndProvesIt) {
  const DistanceCase& c = GetParam();
  const Puzzle solved = solvedPosition(c.board);
  const Puzzle start = solver::replayMoves(solved, c.scramble);
  SolveBudget budget;
  budget.optimal = true;
  budget.nodeLimit = 200000;
  const SolveResult result = solver::solvePosition(start, budget);
  ASSERT_EQ(result.outcome, SolveOutcome::Solved);
  EXPECT_EQ(static_cast<int>(result.moves.size()), c.distance);
  EXPECT_TRUE(result.optimal);
  EXPECT_EQ(result.lowerBound, c.distance);
  EXPECT_TRUE(solver::boardMatchesTarget(solver::replayMoves(start, result.moves)));
}

INSTANTIATE_TEST_SUITE_P(Small, DistanceTable, ::testing::ValuesIn(DistanceCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

TEST_F(SolverTest, OneWayHandlesAreTurnedOnlyTheirOwnWay) {
  const Puzzle start = solver::replayMoves(solvedPosition({"012", "7W3", "654"}), {Counter});
  SolveBudget budget;
  budget.nodeLimit = 200000;
  const SolveResult result = solver::solvePosition(start, budget);
  ASSERT_EQ(result.outcome, SolveOutcome::Solved);
  EXPECT_EQ(result.moves, repeated(Counter, 7));
}

struct UnsolvableCase {
  const char* name;
  std::vector<std::string> target;
  std::vector<std::string> board;
};

const UnsolvableCase UnsolvableCases[] = {
    // An edited board: one piece painted another colour.
    {"colour counts", {"012", "7R3", "654"}, {"012", "7R3", "655"}},
    // Each ring keeps its pieces; a colour swapped between the rings stays.
    {"orbits", {"000.111", "0R0.1R1", "000.111"}, {"001.011", "0R0.1R1", "000.111"}},
    // Seven different pieces on a ring of seven: every turn is even, a swap odd.
    {"parity", {"012", ".R3", "654"}, {"102", ".R3", "654"}},
    // No handle at all.
    {"no handle", {"01"}, {"10"}},
};

class UnsolvableTable : public SolverTest, public ::testing::WithParamInterface<UnsolvableCase> {};

TEST_P(UnsolvableTable, SaysSoWithoutSearching) {
  const UnsolvableCase& c = GetParam();
  Puzzle position = solvedPosition(c.target);
  const Puzzle board = solvedPosition(c.board);
  for (int r = 0; r < BoardRows; ++r)
    for (int col = 0; col < BoardColumns; ++col) position.board[r][col] = board.board[r][col];
  SolveBudget budget;
  budget.nodeLimit = 1;  // no search could settle it in one position
  EXPECT_EQ(solver::solvePosition(position, budget).outcome, SolveOutcome::Unsolvable);
}

INSTANTIATE_TEST_SUITE_P(Edited, UnsolvableTable, ::testing::ValuesIn(UnsolvableCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name;
                         });

TEST_F(SolverTest, StopsWhenTheBudgetIsSpentAndFindsWithMore) {
  const Puzzle start = core::seededPuzzle(20, 80, 7);
  SolveBudget small;
  small.nodeLimit = 2000;
  const SolveResult cut = solver::solvePosition(start, small);
  EXPECT_EQ(cut.outcome, SolveOutcome::NotFound);
  EXPECT_LE(cut.nodes, small.nodeLimit + 64);
  SolveBudget enough;
  enough.nodeLimit = 3000000;
  const SolveResult result = solver::solvePosition(start, enough);
  ASSERT_EQ(result.outcome, SolveOutcome::Solved);
  EXPECT_LE(result.moves.size(), LongestSolution);
  EXPECT_LE(result.lowerBound, static_cast<int>(result.moves.size()));
  EXPECT_TRUE(solver::boardMatchesTarget(solver::replayMoves(start, result.moves)));
}

TEST_F(SolverTest, StopsWhenTheCallerSaysTimeIsUp) {
  int asked = 0;
  SolveBudget budget;
  budget.timeUp = [&asked] { return ++asked > 3; };
  const SolveResult result = solver::solvePosition(core::seededPuzzle(11, 80, 5), budget);
  EXPECT_NE(result.outcome, SolveOutcome::Unsolvable);
  EXPECT_LT(result.nodes, 100000);
}

TEST_F(SolverTest, LeavesTheProgramsPuzzleAsItWas) {
  puzzle = core::seededPuzzle(3, 20, 1);
  const Puzzle before = puzzle;
  SolveBudget budget;
  budget.nodeLimit = 100000;
  solver::solvePosition(before, budget);
  EXPECT_TRUE(puzzle == before);
}

}  // namespace
