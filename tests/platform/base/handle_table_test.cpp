/*
 * Tests platform::HandleTable, which owns objects and hands out integer handles: Add returns a
 * nonzero handle or 0 when full, Get yields the object or nullptr, and Remove reports success. The
 * cases prove stale, foreign and malformed handles never reach a live object.
 */
#include "platform/base/handle_table.h"

#include <gtest/gtest.h>

namespace {

using platform::HandleTable;

// Add may reuse the removed slot, but the new handle must differ, so the old one finds nothing and
// a second Remove fails.
TEST(HandleTable, StaleHandleFindsNothingEvenWhenTheSlotIsReused) {
  HandleTable<int> table(3);
  const auto first = table.Add(std::make_unique<int>(1));
  ASSERT_NE(first, 0u);
  ASSERT_TRUE(table.Remove(first));
  const auto second = table.Add(std::make_unique<int>(2));
  EXPECT_NE(first, second);
  EXPECT_EQ(table.Get(first), nullptr);
  ASSERT_NE(table.Get(second), nullptr);
  EXPECT_EQ(*table.Get(second), 2);
  EXPECT_FALSE(table.Remove(first));
}

// A handle valid in brushes is refused by a table built with a different argument, and nearby or
// extreme values are refused too.
TEST(HandleTable, ForeignAndGarbageValuesAreRejected) {
  HandleTable<int> brushes(1), fonts(2);
  const auto brush = brushes.Add(std::make_unique<int>(7));
  EXPECT_EQ(fonts.Get(brush), nullptr);
  for (std::uintptr_t junk : {std::uintptr_t{0}, std::uintptr_t{1}, brush + 2, brush & ~std::uintptr_t{1},
                              ~std::uintptr_t{0}})
    EXPECT_EQ(brushes.Get(junk), nullptr) << junk;
}

TEST(HandleTable, CountAndVisitLiveObjects) {
  HandleTable<int> table(5);
  const auto a = table.Add(std::make_unique<int>(1));
  table.Add(std::make_unique<int>(2));
  table.Remove(a);
  int sum = 0;
  table.ForEach([&](std::uintptr_t, int v) { sum += v; });
  EXPECT_EQ(sum, 2);
  EXPECT_EQ(table.Count(), 1u);
}

}  // namespace

namespace {

// Filling to kMaxObjects makes the next Add return 0 rather than recycle a live handle; the last
// object stays intact, and one Remove frees room again.
TEST(HandleTable, FullTableRefusesInsteadOfReusingLiveHandles) {
  platform::HandleTable<int> table(4);
  std::uintptr_t last = 0;
  for (std::size_t i = 0; i < platform::HandleTable<int>::kMaxObjects; ++i) {
    last = table.Add(std::make_unique<int>(static_cast<int>(i)));
    ASSERT_NE(last, 0u) << i;
  }
  EXPECT_EQ(table.Add(std::make_unique<int>(-1)), 0u);
  ASSERT_NE(table.Get(last), nullptr);
  EXPECT_EQ(*table.Get(last), static_cast<int>(platform::HandleTable<int>::kMaxObjects - 1));
  ASSERT_TRUE(table.Remove(last));
  EXPECT_NE(table.Add(std::make_unique<int>(7)), 0u);
}

}  // namespace
