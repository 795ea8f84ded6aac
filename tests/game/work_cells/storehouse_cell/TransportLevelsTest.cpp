#include <gtest/gtest.h>

#include <cstdint>

#include "game/Level.h"
#include "game/work_cells/storehouse_cell/TransportLevels.h"
#include "game/workers/manager/ManagerUnit.h"
#include "game/workers/manager/PathFollower2D.h"
#include "support/game/CellLevel.h"

namespace Orvane::Testing {
namespace {

using Game::WorkCells::GOLD_LIMIT;
using Game::WorkCells::StorehouseCell::TransportLevels;
using Track = TransportLevels::Track;

// The fixture's storehouse with its manager (level 1: speed 4, capacity 10; level 2: 8, 20) and a
// cart that doubles his capacity for 10, 30, 90 ... and boots that add half his speed for 100, 200.
struct Transport {
  Transport() {
    level.Root().AddComponent<Game::Level>();
    storehouse = &level.AddStorehouse({0, 1}, "{StorehouseCell.managerPrefab: manager}");
    transport = &storehouse->GetGameObject().AddComponent<TransportLevels>();
    transport->settings = {.carryBasePrice = 10,
                           .carryPriceGrowth = 3.0f,
                           .carryGrowthPerLevel = 2.0f,
                           .carryMaxLevel = 40,
                           .walkBasePrice = 100,
                           .walkPriceGrowth = 2.0f,
                           .walkSpeedPerLevel = 0.5f,
                           .walkMaxLevel = 3};
    level.Compose();
    level.RunFrames(2);
  }
  Game::Workers::Manager::ManagerUnit& Manager() { return *storehouse->ManagerUnit(); }
  CellLevel level;
  Game::WorkCells::StorehouseCell::StorehouseCell* storehouse = nullptr;
  TransportLevels* transport = nullptr;
};

TEST(TransportLevels, MultiplyTheManagersCapacityAndSpeedAtEveryLevelOfHisOwn) {
  Transport t;
  ASSERT_NE(t.storehouse->ManagerUnit(), nullptr);
  EXPECT_EQ(t.Manager().CurrentGoldCapacity(), 10);
  t.level.Gold().AddGold(1000);
  EXPECT_EQ(t.transport->NextPrice(Track::Carry), 10);
  ASSERT_TRUE(t.transport->TryBuyLevel(Track::Carry));
  EXPECT_EQ(t.transport->NextPrice(Track::Carry), 30);
  ASSERT_TRUE(t.transport->TryBuyLevel(Track::Carry));
  EXPECT_EQ(t.level.Gold().GetGoldValue(), 960);
  EXPECT_EQ(t.Manager().CurrentGoldCapacity(), 40);
  ASSERT_TRUE(t.transport->TryBuyLevel(Track::Walk));
  EXPECT_FLOAT_EQ(t.Manager().PathFollower()->MovementSpeed(), 6.0f);

  // The free upgrade goes on working, with the paid levels on top.
  t.Manager().UpgradeToNextLevel();
  EXPECT_EQ(t.Manager().CurrentGoldCapacity(), 80);
  EXPECT_FLOAT_EQ(t.Manager().PathFollower()->MovementSpeed(), 12.0f);

  t.transport->ResetLevels();
  EXPECT_EQ(t.Manager().CurrentGoldCapacity(), 20);
  EXPECT_FLOAT_EQ(t.Manager().PathFollower()->MovementSpeed(), 8.0f);
}

TEST(TransportLevels, RefuseALevelTheGoldDoesNotPayOrThatIsNotThere) {
  Transport t;
  t.level.Gold().AddGold(99);
  EXPECT_FALSE(t.transport->TryBuyLevel(Track::Walk));
  EXPECT_EQ(t.transport->Level(Track::Walk), 1);
  EXPECT_EQ(t.level.Gold().GetGoldValue(), 99);
  t.level.Gold().AddGold(1000);
  EXPECT_TRUE(t.transport->TryBuyLevel(Track::Walk));
  EXPECT_TRUE(t.transport->TryBuyLevel(Track::Walk));
  EXPECT_EQ(t.transport->NextPrice(Track::Walk), GOLD_LIMIT) << "at the highest level";
  EXPECT_FALSE(t.transport->TryBuyLevel(Track::Walk));
  EXPECT_EQ(t.level.Gold().GetGoldValue(), 799);

  // A cart's load is a 64-bit amount: past 32 bits it carries all of it, and past the 64-bit
  // range it stops at the limit.
  t.transport->RestoreLevels(40, 1);
  EXPECT_EQ(t.Manager().CurrentGoldCapacity(), 20 * (std::int64_t{1} << 38));
  t.transport->settings.carryMaxLevel = 100;
  t.transport->RestoreLevels(100, 1);
  EXPECT_EQ(t.Manager().CurrentGoldCapacity(), GOLD_LIMIT);
}

}  // namespace
}  // namespace Orvane::Testing
