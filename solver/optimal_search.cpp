// The depth-first passes skip a move that takes back the one before, and
// of two moves that touch different cells makes them in one order only.
#include "solver/optimal_search.h"

#include <algorithm>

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

}  // namespace

OptimalResult searchOptimal(const SearchModel& model, const Perimeter& perimeter, int longest,
                            BudgetMeter& meter) {
  OptimalResult result;
  const StateKey key = model.keyOf(model.start);
  const int inside = perimeter.distance(key);
  int bound = inside != StateTable::Absent
                  ? inside
                  : std::max(perimeter.outsideBound(), model.lowerBound(model.start));
  result.lowerBound = bound;
  while (bound <= longest && bound < Unreachable) {
    Pass pass(model, perimeter, meter, bound);
    Colours s = model.start;
    if (pass.run(s, key, 0, -1)) {
      result.found = true;
      result.moves = std::move(pass.path);
      return result;
    }
    if (meter.spent() || pass.nextBound >= Beyond) return result;
    bound = pass.nextBound;
    result.lowerBound = bound;
  }
  return result;
}

}  // namespace solver
