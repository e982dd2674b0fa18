// Linear probing over a power-of-two block, at most half full.
#include "solver/state_table.h"

#include <algorithm>
#include <bit>

namespace solver {

namespace {
// Occupancy lives in the values alone: 255 marks a free slot, so stored values must stay below it.
// Insert and find walk the same path from the key's home slot, wrapping at the end, until they
// meet the key or a free slot.
constexpr std::uint8_t Empty = 255;
}

}  // namespace solver

StateTable::StateTable(std::size_t capacity) : capacity_(capacity) {
  // A capacity of 100 gives 256 slots; the spare half guarantees that each probe ends.
  const std::size_t slots = std::bit_ceil(std::max<std::size_t>(capacity * 2, 16));
  keys_.assign(slots, StateKey{});
  values_.assign(slots, solver::Empty);
  mask_ = slots - 1;
}

bool StateTable::insert(StateKey key, std::uint8_t value) {
  for (std::size_t slot = slotOf(key);; slot = (slot + 1) & mask_) {
    if (values_[slot] == solver::Empty) {
      if (full()) return false;
      keys_[slot] = key;
      values_[slot] = value;
      ++size_;
      return true;
    }
    if (keys_[slot] == key) return false;
  }
}

int StateTable::find(StateKey key) const {
  for (std::size_t slot = slotOf(key);; slot = (slot + 1) & mask_) {
    if (values_[slot] == solver::Empty) return Absent;
    if (keys_[slot] == key) return values_[slot];
  }
}

void StateTable::enlarge(std::size_t capacity) {
  if (capacity <= capacity_) return;
  StateTable larger(capacity);
  for (std::size_t slot = 0; slot < keys_.size(); ++slot) {
    // Reinserted rather than copied across, since the wider mask changes home slots.
    if (values_[slot] != solver::Empty) larger.insert(keys_[slot], values_[slot]);
  }
  *this = std::move(larger);
}

void StateTable::clear() {
  // Old keys may stay, as nothing reads a key behind a free mark.
  std::fill(values_.begin(), values_.end(), solver::Empty);
  size_ = 0;
}
