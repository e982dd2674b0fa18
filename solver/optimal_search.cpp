// The depth-first passes skip a move that takes back the one before, and
// of two moves that touch different cells makes them in one order only.
#include "solver/optimal_search.h"

#include <algorithm>
#include <cmath>

namespace solver {

namespace {

constexpr int Beyond = 1 << 20;

class Pass {
 public:
  Pass(const SearchModel& model, const Perimeter& perimeter, BudgetMeter& meter, int bound)
      : model_(model), perimeter_(perimeter), meter_(meter), bound_(bound) {}

  // True when a solution within the bound was found (then in `path`).
  bool run(Colours& s, StateKey key, int made, int last) {
    if (!meter_.spend()) return false;
    const int inside = perimeter_.distance(key);
    if (inside != StateTable::Absent) {
      if (made + inside > bound_) return note(made + inside);
      const std::vector<int> rest = perimeter_.pathToTarget(s, key);
      path.insert(path.end(), rest.begin(), rest.end());
      return true;
    }
    const int bound = std::max(perimeter_.outsideBound(), model_.lowerBound(s));
    if (made + bound > bound_) return note(made + bound);
    for (int m = 0; m < model_.moveCount(); ++m) {
      if (last >= 0 && (model_.undoneBy[last] == m ||
                        (m < last && model_.disjoint[last * model_.moveCount() + m])))
        continue;
      Colours child = s;
      StateKey childKey = key;
      model_.apply(model_.forward[m], child, childKey);
      path.push_back(m);
      if (run(child, childKey, made + 1, m)) return true;
      path.pop_back();
      if (meter_.spent()) return false;
    }
    return false;
  }

  std::vector<int> path;
  int nextBound = Beyond;

 private:
  bool note(int f) {
    nextBound = std::min(nextBound, f);
    return false;
  }
  const SearchModel& model_;
  const Perimeter& perimeter_;
  BudgetMeter& meter_;
  int bound_;
};

// The bound the search starts from: exact inside the perimeter.
int startBound(const SearchModel& model, const Perimeter& perimeter, StateKey key) {
  const int inside = perimeter.distance(key);
  if (inside != StateTable::Absent) return inside;
  return std::max(perimeter.outsideBound(), model.lowerBound(model.start));
}

// What the passes cost, to guess the next one's: a pass's positions grow
// by a steady factor with each move it must make outside the perimeter.
class PassCosts {
 public:
  void add(std::int64_t nodes, int outside) {
    const double n = static_cast<double>(std::max<std::int64_t>(nodes, 1));
    if (passes_ > 0 && outside == outside_ + 1) growth_ = std::max(n / last_, 1.0);
    last_ = n;
    outside_ = outside;
    ++passes_;
  }
  double guess(const Perimeter& perimeter, int bound) const {
    const double growth = growth_ > 0 ? growth_ : std::max(perimeter.branching(), 1.0);
    const int outside = bound - perimeter.depth();
    if (passes_ == 0) return std::pow(growth, outside);
    return last_ * std::pow(growth, outside - outside_);
  }

 private:
  int passes_ = 0;
  int outside_ = 0;
  double last_ = 1;
  double growth_ = 0;  // none measured yet
};

}  // namespace

OptimalResult searchOptimal(const SearchModel& model, Perimeter& perimeter, int longest,
                            BudgetMeter& meter) {
  OptimalResult result;
  const StateKey key = model.keyOf(model.start);
  int bound = startBound(model, perimeter, key);
  result.lowerBound = bound;
  PassCosts costs;
  while (bound <= longest && bound < Unreachable) {
    // A level more divides every pass after it by about the branching; it
    // is worth it once it costs less than the pass it saves.
    while (perimeter.canGrow() && perimeter.nextLevelMayFit() &&
           perimeter.distance(key) == StateTable::Absent &&
           perimeter.growthCost() < costs.guess(perimeter, bound)) {
      perimeter.grow(meter);
      bound = std::max(bound, startBound(model, perimeter, key));
      result.lowerBound = bound;
    }
    if (meter.spent()) return result;
    Pass pass(model, perimeter, meter, bound);
    Colours s = model.start;
    const std::int64_t before = meter.nodes();
    if (pass.run(s, key, 0, -1)) {
      result.found = true;
      result.moves = std::move(pass.path);
      return result;
    }
    if (meter.spent() || pass.nextBound >= Beyond) return result;
    costs.add(meter.nodes() - before, bound - perimeter.depth());
    bound = pass.nextBound;
    result.lowerBound = bound;
  }
  return result;
}

}  // namespace solver
