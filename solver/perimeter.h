// Every position within a few moves of the target, with its exact distance
// (a breadth-first search backwards from the target): the searches finish
// as soon as they step into it, and outside it every position is farther
// than its depth.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/budget.h"
#include "solver/search_model.h"
#include "solver/state_table.h"

class Perimeter {
 public:
  // Grows level by level while the next level surely fits in `capacity`
  // positions and the budget lasts; it grows no further after that.
  Perimeter(const SearchModel& model, std::size_t capacity, BudgetMeter& meter);
  // The target alone, to be grown a level at a time (`grow`) while the
  // whole stays within `capacity` positions.
  Perimeter(const SearchModel& model, std::size_t capacity);
  // Every position outside is at least this many moves from the target.
  int outsideBound() const { return depth_ + 1; }
  int depth() const { return depth_; }
  // The exact distance, or StateTable::Absent.
  int distance(StateKey key) const { return table_.find(key); }
  // The moves from s (at distance d inside) to the target.
  std::vector<int> pathToTarget(Colours s, StateKey key) const;
  std::size_t size() const { return table_.size(); }

  bool canGrow() const { return open_; }
  // The next level, guessed from the branching so far, could fit whole
  // (twice the room left: the guess is rough, and a level that does not
  // fit costs no more than it would have).
  bool nextLevelMayFit() const;
  // The positions the next level looks at: every move from the last one.
  std::int64_t growthCost() const;
  // How many times the last level outnumbers the one before it.
  double branching() const;
  // Adds the next level. One cut short by the capacity or the budget keeps
  // the distances it found, which are exact, but the bound outside stays
  // and the perimeter grows no further.
  void grow(BudgetMeter& meter);

 private:
  std::size_t levelCount() const { return level_.size() / model_.cellCount; }
  void close();

  const SearchModel& model_;
  StateTable table_;
  std::size_t capacity_;
  std::vector<std::uint8_t> level_;  // the last level's positions one after the other
  std::size_t previousCount_ = 0;
  int depth_ = 0;
  bool open_ = true;
};
