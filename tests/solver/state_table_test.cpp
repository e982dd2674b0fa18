// The positions' table keeps every key with its value when it is made
// larger, and takes no more than its room.
#include "solver/state_table.h"

#include <gtest/gtest.h>

namespace {

StateKey keyNumber(std::uint64_t k) { return {k * 0x9E3779B97F4A7C15ull, k}; }

TEST(StateTableTest, EnlargingKeepsEveryKeyAndMakesRoom) {
  StateTable table(100);
  for (std::uint64_t k = 0; k < 100; ++k) EXPECT_TRUE(table.insert(keyNumber(k), k % 200));
  EXPECT_FALSE(table.insert(keyNumber(100), 0));  // full
  table.enlarge(1000);
  EXPECT_EQ(table.size(), 100u);
  for (std::uint64_t k = 100; k < 1000; ++k) EXPECT_TRUE(table.insert(keyNumber(k), k % 200));
  EXPECT_TRUE(table.full());
  for (std::uint64_t k = 0; k < 1000; ++k)
    ASSERT_EQ(table.find(keyNumber(k)), static_cast<int>(k % 200));
  EXPECT_EQ(table.find(keyNumber(1000)), StateTable::Absent);
}

}  // namespace
