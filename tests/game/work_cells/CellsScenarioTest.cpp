#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/work_cells/working_cells/BuildTunnelState.h"
#include "game/work_cells/working_cells/BuildingMineState.h"
#include "game/work_cells/working_cells/ElevatorState.h"
#include "game/work_cells/working_cells/MiningState.h"
#include "game/work_cells/working_cells/NotActivatedState.h"
#include "game/work_cells/working_cells/ReadyTunnelState.h"
#include "game/work_cells/working_cells/RightBridgeState.h"
#include "support/LogCapture.h"
#include "support/game/CellLevel.h"
#include "ui/widgets/WorkingCellUi.h"

namespace Orvane::Testing {
namespace {

using Game::WorkCells::WorkingCell;

// The road of one worker, from an empty shaft to gold in the storage: the storehouse on top,
// a cell below it, one below that and one to the right of the first.
TEST(CellsScenario, AWorkerDigsTheTunnelThenTheBoughtMineIsBuiltMinedAndCollectedByTap) {
  LogCapture log;
  CellLevel level;
  level.AddStorehouse({0, 2});
  const std::string cell =
      "{WorkingCell.priceBuildMine: 50, WorkingCell.goldIncomePerSecond: 4, WorkingCell.goldStorageCapacity: 30,"
      " WorkingCell.secondsOpeningTunnelByOneWorker: 8, WorkingCell.secondsOpeningMineByOneWorker: 6,"
      " MiningState: {MiningState.delayBeforeStartMining: 2}}";
  WorkingCell& top = level.AddWorkingCell({0, 1}, cell);
  WorkingCell& below = level.AddWorkingCell({0, 0}, cell);
  WorkingCell& right = level.AddWorkingCell({1, 1}, cell);
  level.Compose();
  level.Gold().AddGold(40);
  level.RunFrames(1);

  // Only the cell below the storehouse takes the first worker.
  auto& miner = level.AddWorker();
  EXPECT_FALSE(below.TryPlaceWorker(miner));
  EXPECT_FALSE(right.TryPlaceWorker(miner));
  ASSERT_TRUE(top.TryPlaceWorker(miner));
  level.RunFrames(2);
  EXPECT_TRUE(top.BuildTunnelState().IsBuildingInProgress());
  EXPECT_TRUE(top.NotActivatedState().IsCompleted());
  EXPECT_TRUE(top.ElevatorState().IsActive());
  EXPECT_TRUE(miner.IsPickaxeShown());

  // Eight worker-seconds later the tunnel is ready; the neighbours now take workers.
  level.RunSeconds(8.0f - 2 * CellLevel::FRAME - CellLevel::FRAME);
  EXPECT_FALSE(top.ReadyTunnelState().IsReadyTunnel());
  level.RunFrames(1);
  EXPECT_TRUE(top.ReadyTunnelState().IsReadyTunnel());
  EXPECT_TRUE(top.ReadyTunnelState().IsCompleted());
  EXPECT_FALSE(top.BuildTunnelState().IsActive());
  level.RunFrames(1);
  EXPECT_FALSE(miner.IsPickaxeShown()) << "nothing to do until the mine is bought";
  auto& neighbourMiner = level.AddWorker();
  EXPECT_TRUE(right.TryPlaceWorker(neighbourMiner));
  level.RunFrames(1);
  EXPECT_TRUE(top.RightBridgeState().IsActive()) << "the right neighbour digs";

  // A tap offers the mine for its price, which the 40 gold do not cover: a press is refused.
  top.OnPointerClick();
  ASSERT_TRUE(Testing::Widget(top).IsBuildMineButtonShown());
  EXPECT_EQ(Testing::Widget(top).LabelPriceBuildMine(), "50");
  EXPECT_FALSE(Testing::Widget(top).IsBuildMineAffordable());
  Testing::Widget(top).PressBuildMineButton();
  EXPECT_TRUE(Testing::Widget(top).IsBuildMineButtonShown());
  EXPECT_FALSE(top.IsBuyMine());
  EXPECT_EQ(level.Gold().GetGoldValue(), 40);
  // With the gold for it, the offer is taken.
  level.Gold().AddGold(20);
  EXPECT_TRUE(Testing::Widget(top).IsBuildMineAffordable());
  Testing::Widget(top).PressBuildMineButton();
  EXPECT_FALSE(Testing::Widget(top).IsBuildMineButtonShown());
  EXPECT_TRUE(top.IsBuyMine());
  EXPECT_EQ(level.Gold().GetGoldValue(), 10);

  // Six worker-seconds of building; the ready-tunnel stage hides when the mine is built.
  level.RunFrames(1);
  EXPECT_TRUE(top.BuildingMineState().IsBuildingInProgress());
  level.RunSeconds(6.0f - 2 * CellLevel::FRAME);
  EXPECT_FALSE(top.BuildingMineState().IsCompleted());
  level.RunFrames(1);
  EXPECT_TRUE(top.BuildingMineState().IsCompleted());
  level.RunFrames(1);
  EXPECT_TRUE(top.MiningState().IsActive());
  EXPECT_FALSE(top.ReadyTunnelState().IsActive());
  EXPECT_TRUE(top.ReadyTunnelState().IsReadyTunnel());

  // After the delay, 4 gold a second for the one worker, up to the capacity of 30.
  level.RunSeconds(2.0f);
  EXPECT_TRUE(top.MiningState().IsMining());
  std::vector<int> piles;
  for (int tick = 0; tick < 9; ++tick) {
    level.RunSeconds(1.0f);
    piles.push_back(top.MiningState().CurrentGoldAmount());
  }
  EXPECT_EQ(piles, (std::vector<int>{4, 8, 12, 16, 20, 24, 28, 30, 30}));
  EXPECT_FALSE(top.MiningState().IsMining());
  level.RunFrames(1);
  EXPECT_FALSE(miner.IsPickaxeShown()) << "a full pile leaves the worker idle";
  EXPECT_EQ(Testing::Widget(top).StorageCapacityText(), "30/30");

  // A tap collects the pile.
  top.OnPointerClick();
  EXPECT_EQ(level.Gold().GetGoldValue(), 40);
  EXPECT_EQ(top.MiningState().CurrentGoldAmount(), 0);
  EXPECT_FALSE(Testing::Widget(top).IsBuildMineButtonShown());
  level.RunFrames(1);
  EXPECT_TRUE(miner.IsPickaxeShown());

  // The cell below now takes workers through the open tunnel above it.
  EXPECT_TRUE(below.TryPlaceWorker(level.AddWorker()));
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Orvane::Testing
