/*
 * Exercises the levels of a mine: the income and pile size they give, the gold they cost, and
 * their effect on a mine already producing. LevelledMine builds a small level and, unless told
 * otherwise, plays it up to a running mine, since levels are sold only there. Tests of pure
 * numbers keep the mine closed and pass the level in.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/work_cells/MineLevels.h"
#include "game/work_cells/working_cells/BuildingMineState.h"
#include "game/work_cells/working_cells/MiningState.h"
#include "game/work_cells/working_cells/ReadyTunnelState.h"
#include "support/game/CellLevel.h"
#include "ui/widgets/WorkingCellUi.h"

namespace Orvane::Testing {
namespace {

using Game::WorkCells::GOLD_LIMIT;
using Game::WorkCells::MineLevels;
using Game::WorkCells::WorkingCell;

// A mine of income 5 and pile 100 whose levels cost 10, 20, 40, ... and add 1 a miner each, with
// milestones at 3 and 5; `open` builds it (one miner, one-second tunnel and mine).
struct LevelledMine {
  // The settings go in before Compose. Opening then takes the player's road: a worker digs, a
  // click brings up the offer, and the button buys it at price 0.
  explicit LevelledMine(bool open = true) {
    level.AddStorehouse({0, 1});
    cell = &level.AddWorkingCell({0, 0},
                                 "{WorkingCell.priceBuildMine: 0, WorkingCell.goldIncomePerSecond: 5,"
                                 " WorkingCell.goldStorageCapacity: 100,"
                                 " WorkingCell.secondsOpeningTunnelByOneWorker: 1,"
                                 " WorkingCell.secondsOpeningMineByOneWorker: 1,"
                                 " MiningState: {MiningState.delayBeforeStartMining: 0}}");
    levels = &cell->GetGameObject().AddComponent<MineLevels>();
    levels->settings = {.basePrice = 10, .priceGrowth = 2.0f, .incomePerLevel = 1, .milestones = {3, 5}, .maxLevel = 6};
    level.Compose();
    level.RunFrames(1);
    if (!open) return;
    // EXPECT, because GoogleTest's ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(cell->TryPlaceWorker(level.AddWorker()));
    while (!cell->ReadyTunnelState().IsReadyTunnel()) level.RunFrames(1);
    cell->OnPointerClick();
    Testing::Widget(*cell).PressBuildMineButton();
    while (!cell->BuildingMineState().IsCompleted()) level.RunFrames(1);
    level.RunFrames(2);
  }
  CellLevel level;
  WorkingCell* cell = nullptr;
  MineLevels* levels = nullptr;
};

TEST(MineLevels, AddIncomeEachLevelDoubleItAtMilestonesAndGrowThePileInStep) {
  LevelledMine mine(false);
  struct Case {
    std::int32_t level;
    std::int64_t income, capacity;
  };
  // Income is 5 plus 1 for each level gained, doubled at 3 and again at 5: level 5 gives (5 + 4) ×
  // 4 = 36. The pile keeps the ratio of 100 to 5, so 36 × 20 = 720.
  for (const Case c : {Case{1, 5, 100}, Case{2, 6, 120}, Case{3, 14, 280}, Case{4, 16, 320}, Case{5, 36, 720},
                       Case{6, 40, 800}, Case{7, 40, 800} /* past the highest level */}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(mine.levels->IncomePerMinerAt(c.level), c.income);
    EXPECT_EQ(mine.levels->PileCapacityAt(c.level), c.capacity);
  }
}

TEST(MineLevels, SaturateAtTheLimitInsteadOfWrapping) {
  LevelledMine mine(false);
  mine.levels->settings.incomePerLevel = 2'000'000'000;
  // With maxLevel left at 6 the level asked for would be held there, far from the limit. Now about
  // 2 × 10^15 is doubled fourteen times, which passes 2^63.
  mine.levels->settings.maxLevel = 1'000'000;
  mine.levels->settings.milestones = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140};
  EXPECT_EQ(mine.levels->IncomePerMinerAt(1'000'000), GOLD_LIMIT);
  EXPECT_EQ(mine.levels->PileCapacityAt(1'000'000), GOLD_LIMIT);
  EXPECT_EQ(mine.levels->IncomePerMinerAt(2), 2'000'000'005);
}

TEST(MineLevels, AreBoughtOnlyForAProducingMineWithTheGoldForEveryStep) {
  {
    LevelledMine closed(false);
    closed.level.Gold().AddGold(1000);
    EXPECT_FALSE(closed.levels->CanLevelUp());
    EXPECT_FALSE(closed.levels->TryBuyLevels(1)) << "no mine yet";
    EXPECT_EQ(closed.level.Gold().GetGoldValue(), 1000);
  }

  LevelledMine mine;
  ASSERT_TRUE(mine.cell->MiningState().IsActive());
  auto& gold = mine.level.Gold();
  gold.RemoveGold(gold.GetGoldValue());
  gold.AddGold(69);
  EXPECT_EQ(mine.levels->PriceOf(3), 70);  // 10 + 20 + 40
  EXPECT_EQ(mine.levels->AffordableSteps(69), 2);
  EXPECT_FALSE(mine.levels->TryBuyLevels(3)) << "one gold short";
  EXPECT_EQ(mine.levels->Level(), 1);
  EXPECT_EQ(gold.GetGoldValue(), 69);
  // Two steps cost 10 + 20, so 39 of the 69 are left. Level 3 is a milestone, which makes the
  // income (5 + 2) × 2 = 14.
  EXPECT_TRUE(mine.levels->TryBuyLevels(2));
  EXPECT_EQ(mine.levels->Level(), 3);
  EXPECT_EQ(gold.GetGoldValue(), 39);
  EXPECT_EQ(mine.cell->MinerIncomePerSecond(), 14);

  gold.AddGold(100'000);
  EXPECT_EQ(mine.levels->StepsLeft(), 3);
  // Four steps from level 3 would end at 7, above maxLevel. GOLD_LIMIT stands for a run that is
  // not for sale, so the buy fails although the gold covers the three steps left, 40 + 80 + 160.
  EXPECT_EQ(mine.levels->PriceOf(4), GOLD_LIMIT) << "past the highest level";
  EXPECT_FALSE(mine.levels->TryBuyLevels(4));
  EXPECT_EQ(mine.levels->AffordableSteps(gold.GetGoldValue()), 3);
  EXPECT_TRUE(mine.levels->TryBuyLevels(3));
  EXPECT_EQ(mine.levels->Level(), 6);
  EXPECT_FALSE(mine.levels->CanLevelUp());

  mine.levels->ResetLevels();
  EXPECT_EQ(mine.levels->Level(), 1);
  EXPECT_EQ(mine.cell->PileCapacity(), 100);
}

TEST(MineLevels, LetAFullPileFillOnToItsNewCapacity) {
  LevelledMine mine;
  mine.level.RunSeconds(30.0f);
  auto& mining = mine.cell->MiningState();
  ASSERT_EQ(mining.CurrentGoldAmount(), 100);
  ASSERT_FALSE(mining.IsMining()) << "full";
  mine.level.Gold().AddGold(10);
  ASSERT_TRUE(mine.levels->TryBuyLevels(1));
  EXPECT_EQ(Testing::Widget(*mine.cell).StorageCapacityText(), "100/120");
  // Mining has to resume without a tap to empty the pile: 100 + 6 is 106, then come 112 and 118,
  // and the tick after that is cut to 120.
  mine.level.RunSeconds(1.0f);
  EXPECT_EQ(mining.CurrentGoldAmount(), 106) << "one tick of the new income";
  mine.level.RunSeconds(10.0f);
  EXPECT_EQ(mining.CurrentGoldAmount(), 120);
}

TEST(WorkingCell, WithoutMineLevelsKeepsItsOwnIncomeAndPile) {
  CellLevel level;
  level.AddStorehouse({0, 1});
  WorkingCell& cell =
      level.AddWorkingCell({0, 0}, "{WorkingCell.goldIncomePerSecond: 7, WorkingCell.goldStorageCapacity: 70}");
  level.Compose();
  // Null is the normal answer for a cell without the component, so code that asks for Levels() has
  // to check for it.
  EXPECT_EQ(cell.Levels(), nullptr);
  EXPECT_EQ(cell.MinerIncomePerSecond(), 7);
  EXPECT_EQ(cell.PileCapacity(), 70);
}

}  // namespace
}  // namespace Orvane::Testing
