/*
 * Checks how a pool over a shared list lends items and takes them back: the lowest free index goes
 * first, null comes back once nothing is free, and the set of items is fixed when the pool is
 * made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "utils/ObjectPool.h"

namespace Orvane::Utils {
namespace {

using Items = std::vector<std::shared_ptr<int>>;

std::shared_ptr<Items> ThreeItems() {
  return std::make_shared<Items>(Items{std::make_shared<int>(0), std::make_shared<int>(1), std::make_shared<int>(2)});
}

TEST(ObjectPool, HandsOutTheLowestFreeIndexFirst) {
  auto items = ThreeItems();
  ObjectPool<std::shared_ptr<int>> pool(items);
  EXPECT_EQ(pool.GetFreeItem(), (*items)[0]);
  EXPECT_EQ(pool.GetFreeItem(), (*items)[1]);
  EXPECT_EQ(pool.GetFreeItem(), (*items)[2]);
  EXPECT_TRUE(pool.IsAllBusy());
  EXPECT_EQ(pool.GetFreeItem(), nullptr) << "a full pool hands out nothing";
  pool.FreeItem((*items)[1]);
  EXPECT_FALSE(pool.IsAllBusy());
  // Index 1 is the only free one, so taking it fills the pool again, which the last check relies
  // on.
  EXPECT_EQ(pool.GetFreeItem(), (*items)[1]);
  pool.FreeItem(std::make_shared<int>(7));  // not in the pool: ignored
  EXPECT_TRUE(pool.IsAllBusy());
}

TEST(ObjectPool, OverAnEmptyListIsAllBusy) {
  ObjectPool<std::shared_ptr<int>> pool(std::make_shared<Items>());
  EXPECT_TRUE(pool.IsAllBusy());
  EXPECT_EQ(pool.GetFreeItem(), nullptr);
}

TEST(ObjectPool, NeverHandsOutItemsAppendedAfterItWasMade) {
  auto items = ThreeItems();
  ObjectPool<std::shared_ptr<int>> pool(items);
  // The pool was given this same vector, so the append changes the list it points to, yet index 3
  // must stay out of its count.
  items->push_back(std::make_shared<int>(3));
  for (int i = 0; i < 3; ++i) EXPECT_NE(pool.GetFreeItem(), nullptr);
  EXPECT_TRUE(pool.IsAllBusy());
  EXPECT_EQ(pool.GetFreeItem(), nullptr);
  pool.FreeItem(items->back());
  EXPECT_TRUE(pool.IsAllBusy());
}

}  // namespace
}  // namespace Orvane::Utils
