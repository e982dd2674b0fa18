// The backward search takes every move back from each position of the last
// level. A level is kept only whole: a level cut short would make the
// distances outside it wrong.
#include "solver/perimeter.h"

#include <cstring>

namespace solver {

namespace {

using Level = std::vector<std::uint8_t>;  // positions one after the other

void pushState(Level& level, const Colours& s, int n) {
  level.insert(level.end(), s.begin(), s.begin() + n);
}

Colours stateAt(const Level& level, std::size_t index, int n) {
  Colours s{};
  std::memcpy(s.data(), level.data() + index * n, n);
  return s;
}

}  // namespace

}  // namespace solver

Perimeter::Perimeter(const SearchModel& model, std::size_t capacity, BudgetMeter& meter)
    : model_(model), table_(capacity) {
  const int n = model.cellCount;
  table_.insert(model.keyOf(model.target), 0);
  solver::Level level;
  solver::pushState(level, model.target, n);
  const std::size_t moves = model.moveCount();
  for (;;) {
    const std::size_t count = level.size() / n;
    // A level can hold at most every move from every position before it.
    if (count == 0 || table_.size() + count * moves > table_.capacity() ||
        meter.left() < static_cast<std::int64_t>(count * moves) || depth_ >= 250)
      return;
    solver::Level next;
    for (std::size_t i = 0; i < count; ++i) {
      const Colours s = solver::stateAt(level, i, n);
      const StateKey key = model.keyOf(s);
      for (const MoveCells& back : model.backward) {
        meter.spend();
        if (!table_.insert(model.keyAfter(back, s, key), static_cast<std::uint8_t>(depth_ + 1)))
          continue;
        Colours child = s;
        StateKey childKey = key;
        model.apply(back, child, childKey);
        solver::pushState(next, child, n);
      }
    }
    ++depth_;
    level.swap(next);
  }
}

std::vector<int> Perimeter::pathToTarget(Colours s, StateKey key) const {
  std::vector<int> path;
  for (int d = table_.find(key); d > 0; --d) {
    for (int m = 0; m < model_.moveCount(); ++m) {
      const StateKey next = model_.keyAfter(model_.forward[m], s, key);
      if (table_.find(next) != d - 1) continue;
      model_.apply(model_.forward[m], s, key);
      path.push_back(m);
      break;
    }
  }
  return path;
}
