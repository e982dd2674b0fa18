// The order of the methods: the perimeter first (it serves all of them),
// then a short try at a proven shortest solution, which settles every
// scramble of a few moves, then beams of growing width, each one asked to
// beat the best solution so far, until the budget is spent.
#include "solver/solver.h"

#include <algorithm>

#include "solver/beam_search.h"
#include "solver/constructive.h"
#include "solver/optimal_search.h"
#include "solver/perimeter.h"
#include "solver/search_model.h"

namespace solver {

namespace {

// Positions the try at a shortest solution may look at unless one is asked
// for: enough for the few moves past the perimeter of a short scramble.
constexpr std::int64_t OptimalShare = 100000;
constexpr int FirstBeamWidth = 64;
// Wider beams find a few moves less for many times the time; past this
// width only a position still without a solution is searched on.
constexpr int EnoughBeam = 1024;
constexpr int WidestBeam = 1 << 16;
// Each width is tried with each of these; the best solution is kept.
constexpr EstimateWeights Weightings[] = {{1, 1}, {1, 3}, {8, 1}};

std::vector<PlayerMove> playerMoves(const SearchModel& model, const std::vector<int>& indices) {
  std::vector<PlayerMove> moves;
  for (int m : indices) moves.push_back(model.moves[m]);
  return moves;
}

// A part of the search with a share of what is left.
OptimalResult tryOptimal(const SearchModel& model, Perimeter& perimeter, const SolveBudget& budget,
                         BudgetMeter& meter) {
  SolveBudget share = budget;
  share.nodeLimit = std::min(meter.left(), OptimalShare);
  BudgetMeter part(share);
  OptimalResult result = searchOptimal(model, perimeter, LongestSolution, part);
  meter.charge(part);
  return result;
}

// The beam that ranks by wrong pieces first gets close; the three-cycles
// put the last pieces right from the closest position it kept.
std::vector<int> closeInThenConstruct(const SearchModel& model, const Perimeter& perimeter,
                                      int width, BudgetMeter& meter) {
  ClosestPosition closest;
  searchBeam(model, perimeter, width, Weightings[2], LongestSolution + 1, meter, closest);
  const int room = LongestSolution - static_cast<int>(closest.moves.size());
  std::vector<int> rest = solveByThreeCycles(model, closest.colours, room, meter);
  if (rest.empty() && !model.solved(closest.colours)) {
    closest.moves.clear();  // from the start, then
    rest = solveByThreeCycles(model, model.start, LongestSolution, meter);
    if (rest.empty()) return {};
  }
  closest.moves.insert(closest.moves.end(), rest.begin(), rest.end());
  return closest.moves;
}

std::vector<int> beamsWhileTimeLasts(const SearchModel& model, const Perimeter& perimeter,
                                     int lowerBound, BudgetMeter& meter) {
  std::vector<int> best;
  bool constructed = false;
  for (int width = FirstBeamWidth; width <= WidestBeam && !meter.spent(); width *= 4) {
    for (EstimateWeights weights : Weightings) {
      const int shorterThan = best.empty() ? LongestSolution + 1 : static_cast<int>(best.size());
      std::vector<int> found = searchBeam(model, perimeter, width, weights, shorterThan, meter);
      if (!found.empty()) best = std::move(found);
      if (!best.empty() && static_cast<int>(best.size()) <= lowerBound) return best;
    }
    // A position the beams cannot finish: a long solution at once, and one
    // wider beam to beat it (more beams only while there is none).
    if (constructed && !best.empty()) break;
    if (best.empty() && width >= EnoughBeam) {
      best = closeInThenConstruct(model, perimeter, width, meter);
      constructed = true;
      continue;
    }
    if (!best.empty() && width >= EnoughBeam) break;
  }
  return best;
}

SolveResult unsolvable() {
  SolveResult result;
  result.outcome = SolveOutcome::Unsolvable;
  return result;
}

// Replays the moves on a copy with the core's own rules.
bool solves(const Puzzle& position, const std::vector<PlayerMove>& moves) {
  return moves.size() <= LongestSolution && boardMatchesTarget(replayMoves(position, moves));
}

}  // namespace

SolveResult solvePosition(const Puzzle& position, const SolveBudget& budget) {
  SolveResult result;
  if (boardMatchesTarget(position)) {
    result.outcome = SolveOutcome::Solved;
    result.optimal = true;
    return result;
  }
  SearchModel model;
  if (!buildSearchModel(position, model) || model.moveCount() == 0 || provenUnsolvable(model) ||
      model.lowerBound(model.start) >= Unreachable)
    return unsolvable();
  BudgetMeter meter(budget);
  OptimalResult shortest;
  std::vector<int> found;
  if (budget.optimal) {
    // Only as much perimeter as the search's own depth calls for: a short
    // scramble needs next to none.
    Perimeter perimeter(model, budget.perimeterPositions);
    shortest = searchOptimal(model, perimeter, LongestSolution, meter);
    found = shortest.moves;
  } else {
    Perimeter perimeter(model, budget.perimeterPositions, meter);
    shortest = tryOptimal(model, perimeter, budget, meter);
    found = shortest.moves;
    if (!shortest.found) found = beamsWhileTimeLasts(model, perimeter, shortest.lowerBound, meter);
  }
  result.lowerBound = shortest.lowerBound;
  result.nodes = meter.nodes();
  if (found.empty() && !shortest.found) return result;
  std::vector<PlayerMove> moves = playerMoves(model, found);
  if (!solves(position, moves)) return result;
  result.outcome = SolveOutcome::Solved;
  result.moves = std::move(moves);
  result.optimal = shortest.found || static_cast<int>(found.size()) <= shortest.lowerBound;
  if (shortest.found) result.lowerBound = static_cast<int>(found.size());
  return result;
}

}  // namespace solver
