// Every position within a few moves of the target, with its exact distance
// (a breadth-first search backwards from the target): the searches finish
// as soon as they step into it, and outside it every position is farther
// than its depth.
#pragma once

#include <vector>

#include "solver/budget.h"
#include "solver/search_model.h"
#include "solver/state_table.h"

class Perimeter {
 public:
  // Grows level by level while the next level fits in `capacity`
  // positions and the budget lasts.
  Perimeter(const SearchModel& model, std::size_t capacity, BudgetMeter& meter);
  // Every position outside is at least this many moves from the target.
  int outsideBound() const { return depth_ + 1; }
  int depth() const { return depth_; }
  // The exact distance, or StateTable::Absent.
  int distance(StateKey key) const { return table_.find(key); }
  // The moves from s (at distance d inside) to the target.
  std::vector<int> pathToTarget(Colours s, StateKey key) const;
  std::size_t size() const { return table_.size(); }

 private:
  const SearchModel& model_;
  StateTable table_;
  int depth_ = 0;
};
