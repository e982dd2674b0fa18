// A set of positions by key with a small number for each (a distance or a
// mark), open addressing in one block: the searches fill it with up to
// millions of positions. The block moves only when it is made larger.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/search_model.h"

class StateTable {
 public:
  static constexpr int Absent = -1;

  // Room for `capacity` positions (the block is twice that, rounded up).
  explicit StateTable(std::size_t capacity);
  // Adds the key with `value` unless it is there; true when it was added.
  // A full table adds nothing and says false.
  bool insert(StateKey key, std::uint8_t value);
  int find(StateKey key) const;
  std::size_t size() const { return size_; }
  std::size_t capacity() const { return capacity_; }
  bool full() const { return size_ >= capacity_; }
  void clear();
  // Room for `capacity` positions in all, keeping every one there is.
  void enlarge(std::size_t capacity);

 private:
  std::size_t slotOf(StateKey key) const { return key.a & mask_; }
  std::vector<StateKey> keys_;
  std::vector<std::uint8_t> values_;  // Empty where no key is
  std::size_t mask_ = 0;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};
