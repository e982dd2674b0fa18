// The backward search takes every move back from each position of the last
// level. Only a whole level raises the bound outside: a level cut short
// holds exact distances, but positions at its depth may be missing from it.
#include "solver/perimeter.h"

#include <algorithm>
#include <cstring>

namespace solver {

namespace {

// Where an open perimeter's table starts; it doubles as it fills.
constexpr std::size_t FirstRoom = 1 << 12;
// The distances are kept in a byte beside the table's own mark.
constexpr int DeepestLevel = 250;

void pushState(std::vector<std::uint8_t>& level, const Colours& s, int n) {
  level.insert(level.end(), s.begin(), s.begin() + n);
}

Colours stateAt(const std::vector<std::uint8_t>& level, std::size_t index, int n) {
  Colours s{};
  std::memcpy(s.data(), level.data() + index * n, n);
  return s;
}

}  // namespace

}  // namespace solver

Perimeter::Perimeter(const SearchModel& model, std::size_t capacity, BudgetMeter& meter)
    : model_(model), table_(capacity), capacity_(capacity) {
  table_.insert(model.keyOf(model.target), 0);
  solver::pushState(level_, model.target, model.cellCount);
  while (open_) {
    // A level can hold at most every move from every position before it.
    const std::int64_t most = growthCost();
    if (table_.size() + most > capacity_ || meter.left() < most) break;
    grow(meter);
  }
  close();
}

Perimeter::Perimeter(const SearchModel& model, std::size_t capacity)
    : model_(model), table_(std::min(capacity, solver::FirstRoom)), capacity_(capacity) {
  table_.insert(model.keyOf(model.target), 0);
  solver::pushState(level_, model.target, model.cellCount);
}

std::int64_t Perimeter::growthCost() const {
  return static_cast<std::int64_t>(levelCount()) * model_.moveCount();
}

double Perimeter::branching() const {
  if (previousCount_ == 0) return model_.moveCount();
  return static_cast<double>(levelCount()) / static_cast<double>(previousCount_);
}

bool Perimeter::nextLevelMayFit() const {
  const double room = static_cast<double>(capacity_) - static_cast<double>(table_.size());
  return static_cast<double>(levelCount()) * branching() <= 2 * room;
}

void Perimeter::grow(BudgetMeter& meter) {
  if (!open_) return;
  const int n = model_.cellCount;
  const std::size_t count = levelCount();
  std::vector<std::uint8_t> next;
  for (std::size_t i = 0; i < count; ++i) {
    const Colours s = solver::stateAt(level_, i, n);
    const StateKey key = model_.keyOf(s);
    for (const MoveCells& back : model_.backward) {
      if (meter.spent()) return close();
      if (table_.full()) {
        if (table_.capacity() >= capacity_) return close();
        table_.enlarge(std::min(capacity_, table_.capacity() * 2));
      }
      meter.spend();
      if (!table_.insert(model_.keyAfter(back, s, key), static_cast<std::uint8_t>(depth_ + 1)))
        continue;
      Colours child = s;
      StateKey childKey = key;
      model_.apply(back, child, childKey);
      solver::pushState(next, child, n);
    }
  }
  previousCount_ = count;
  level_.swap(next);
  ++depth_;
  if (level_.empty() || depth_ >= solver::DeepestLevel) close();
}

void Perimeter::close() {
  open_ = false;
  std::vector<std::uint8_t>().swap(level_);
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
