// Every position of the beam is kept with the move that made it and its
// parent's place, so a solution is read back from its last position. A
// position reached once is not taken again at a later depth.
#include "solver/beam_search.h"

#include <algorithm>
#include <cstring>

namespace solver {

namespace {

struct Step {
  int parent;  // index in `steps`, -1 for the start
  int move;
};

struct Candidate {
  int estimate;
  int parentSlot;  // place in the current level
  int move;
  StateKey key;
};

struct Level {
  std::vector<std::uint8_t> cells;  // cellCount per position
  std::vector<StateKey> keys;
  std::vector<int> step;  // index in `steps`
  std::vector<int> lastMove;
};

std::vector<int> movesTo(const std::vector<Step>& steps, int at) {
  std::vector<int> moves;
  for (; at >= 0 && steps[at].move >= 0; at = steps[at].parent) moves.push_back(steps[at].move);
  std::reverse(moves.begin(), moves.end());
  return moves;
}

Colours stateOf(const Level& level, int slot, int n) {
  Colours s{};
  std::memcpy(s.data(), level.cells.data() + static_cast<std::size_t>(slot) * n, n);
  return s;
}

}  // namespace

std::vector<int> searchBeam(const SearchModel& model, const Perimeter& perimeter, int width,
                            EstimateWeights weights, int shorterThan, BudgetMeter& meter) {
  ClosestPosition closest;
  return searchBeam(model, perimeter, width, weights, shorterThan, meter, closest);
}

std::vector<int> searchBeam(const SearchModel& model, const Perimeter& perimeter, int width,
                            EstimateWeights weights, int shorterThan, BudgetMeter& meter,
                            ClosestPosition& closest) {
  closest.colours = model.start;
  closest.moves.clear();
  int closestEstimate = model.estimate(model.start, weights);
  const int n = model.cellCount;
  const int moves = model.moveCount();
  std::vector<Step> steps{{-1, -1}};
  Level level;
  level.cells.assign(model.start.begin(), model.start.begin() + n);
  level.keys.push_back(model.keyOf(model.start));
  level.step.push_back(0);
  level.lastMove.push_back(-1);
  // Enough for every kept position of a long search; when it fills up it
  // starts again, and only the memory of old positions is lost.
  StateTable seen(std::min<std::size_t>(static_cast<std::size_t>(width) * shorterThan, 1 << 22));
  seen.insert(level.keys[0], 0);
  std::vector<int> best;
  std::vector<Candidate> candidates;
  for (int depth = 0; depth + 1 < shorterThan && !level.keys.empty(); ++depth) {
    candidates.clear();
    for (int slot = 0; slot < static_cast<int>(level.keys.size()); ++slot) {
      const Colours s = stateOf(level, slot, n);
      const int base = model.estimate(s, weights);
      const int last = level.lastMove[slot];
      for (int m = 0; m < moves; ++m) {
        if (last >= 0 && model.undoneBy[last] == m) continue;
        if (!meter.spend()) return best;
        const StateKey key = model.keyAfter(model.forward[m], s, level.keys[slot]);
        const int inside = perimeter.distance(key);
        if (inside != StateTable::Absent) {
          if (depth + 1 + inside < shorterThan) {
            Colours end = s;
            StateKey endKey = level.keys[slot];
            model.apply(model.forward[m], end, endKey);
            best = movesTo(steps, level.step[slot]);
            best.push_back(m);
            const std::vector<int> rest = perimeter.pathToTarget(end, endKey);
            best.insert(best.end(), rest.begin(), rest.end());
            shorterThan = static_cast<int>(best.size());
          }
          continue;
        }
        candidates.push_back(
            {base + model.estimateChange(model.forward[m], s, weights), slot, m, key});
      }
    }
    // Keep the closest-looking, each position once.
    const auto closer = [](const Candidate& x, const Candidate& y) {
      return x.estimate < y.estimate;
    };
    std::sort(candidates.begin(), candidates.end(), closer);
    if (seen.full()) seen.clear();
    Level next;
    for (const Candidate& c : candidates) {
      if (static_cast<int>(next.keys.size()) >= width) break;
      if (!seen.insert(c.key, 0)) continue;
      Colours s = stateOf(level, c.parentSlot, n);
      StateKey key = level.keys[c.parentSlot];
      model.apply(model.forward[c.move], s, key);
      next.cells.insert(next.cells.end(), s.begin(), s.begin() + n);
      next.keys.push_back(key);
      steps.push_back({level.step[c.parentSlot], c.move});
      next.step.push_back(static_cast<int>(steps.size()) - 1);
      next.lastMove.push_back(c.move);
      if (c.estimate < closestEstimate) {
        closestEstimate = c.estimate;
        closest.colours = s;
        closest.moves = movesTo(steps, next.step.back());
      }
    }
    level = std::move(next);
    if (depth + 1 + perimeter.outsideBound() >= shorterThan) break;
  }
  return best;
}

}  // namespace solver
