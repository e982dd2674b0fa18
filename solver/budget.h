// How long a search may run: a count of the positions it may look at, and
// a question the caller answers when the time is up. Tests give counts
// only, so their results never depend on the machine's speed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

// The perimeter a hint asks for: with it a hint comes within a quarter of
// a second on every built-in board.
constexpr std::size_t HintPerimeterPositions = 1 << 17;

struct SolveBudget {
  std::int64_t nodeLimit = INT64_MAX;
  // Asked now and then; true ends the search with the best found so far.
  std::function<bool()> timeUp;
  // Prove the shortest solution (no other method once it is not found).
  bool optimal = false;
  // Positions of exact distance kept around the target (about 40 bytes
  // each). A hint, which must come at once, wants fewer: building a
  // million takes a tenth of a second or more. With `optimal` the most
  // the perimeter grows to, as deep as the search calls for.
  std::size_t perimeterPositions = 1 << 20;
};

// The positions looked at so far against the budget.
class BudgetMeter {
 public:
  explicit BudgetMeter(const SolveBudget& budget) : budget_(budget) {}
  // Counts one position; false once the budget is spent.
  bool spend() {
    if (spent_) return false;
    if (++nodes_ >= budget_.nodeLimit) spent_ = true;
    if ((nodes_ & 1023) == 0 && budget_.timeUp && budget_.timeUp()) spent_ = true;
    return !spent_;
  }
  bool spent() const { return spent_; }
  std::int64_t nodes() const { return nodes_; }
  std::int64_t left() const { return budget_.nodeLimit - nodes_; }
  // Counts what a part of the search spent on a meter of its own.
  void charge(const BudgetMeter& part) {
    nodes_ += part.nodes();
    if (nodes_ >= budget_.nodeLimit || (budget_.timeUp && budget_.timeUp())) spent_ = true;
  }

 private:
  const SolveBudget& budget_;
  std::int64_t nodes_ = 0;
  bool spent_ = false;
};
