/*
 * Checks how a mine's pile of gold grows, stops and is emptied, and where the mining workers
 * stand. The arithmetic of one tick is tested alone through a static function. The other tests
 * build a Mine, whose constructor plays a small level up to the moment the mining stage shows, and
 * then step simulated time. Expected piles therefore count from that moment: one second of delay,
 * then one tick a second. Taps and withdrawals act at once, while worker positions are read after
 * a further frame.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "game/work_cells/working_cells/BuildingMineState.h"
#include "game/work_cells/working_cells/MiningState.h"
#include "game/work_cells/working_cells/ReadyTunnelState.h"
#include "game/workers/Worker.h"
#include "utils/placing_objects/PlacementPoints.h"
#include "support/LogCapture.h"
#include "support/game/CellLevel.h"
#include "ui/widgets/WorkingCellUi.h"

namespace Orvane::Testing {
namespace {

using Game::ResourcesSystem::ResourceChangeInfo;
using Game::WorkCells::WorkingCell;
using Game::WorkCells::WorkingCells::MiningState;

constexpr std::int64_t AMOUNT_MAX = std::numeric_limits<std::int64_t>::max();

// The result is amount + income x workers, held to the capacity, so 2e9 + 2e9 x 7 gives 16e9,
// while 99e9 + 14e9 stops at 100e9. The rows near AMOUNT_MAX matter because the product or the sum
// can leave the 64-bit range before the capacity is ever compared.
TEST(MiningTick, AddsIncomeTimesWorkersInSixtyFourBitsAndStopsAtTheCapacity) {
  struct Case {
    std::int64_t amount, income;
    std::size_t workers;
    std::int64_t capacity, expected;
  };
  const std::vector<Case> cases{
      {0, 5, 3, 100, 15},
      {90, 5, 3, 100, 100},                                 // not 105
      {42, 5, 0, 100, 42},                                  // no worker: nothing added
      {0, 2'000'000'000, 2, 2'100'000'000, 2'100'000'000},  // 4e9 wraps in 32 bits
      // A pile is a 64-bit amount: past 32 bits it keeps growing.
      {2'000'000'000, 2'000'000'000, 7, 100'000'000'000, 16'000'000'000},
      {99'000'000'000, 2'000'000'000, 7, 100'000'000'000, 100'000'000'000},
      // Income times workers past the 64-bit range stops at its limit, never wraps below the pile.
      {5, AMOUNT_MAX / 2, 3, AMOUNT_MAX, AMOUNT_MAX},
      {AMOUNT_MAX - 10, AMOUNT_MAX, 1000, AMOUNT_MAX, AMOUNT_MAX},
      {AMOUNT_MAX, 1, 1, AMOUNT_MAX, AMOUNT_MAX},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MiningState::NextPileAmount(c.amount, c.income, c.workers, c.capacity), c.expected)
        << c.amount << " + " << c.income << " x " << c.workers << " within " << c.capacity;
}

// A cell below the storehouse with one-second tunnel and mine, mining after a one-second delay.
struct Mine {
  // Needs at least one worker: nobody would dig the tunnel otherwise, and the loops below wait for
  // it with no limit on frames. The default capacity of 100 is deliberately no multiple of the 15
  // that three workers bring in a second, so the last tick has to be cut short.
  explicit Mine(int workers, std::int32_t income = 5, std::int32_t capacity = 100) {
    level.AddStorehouse({0, 1});
    cell = &level.AddWorkingCell(
        {0, 0}, "{WorkingCell.priceBuildMine: 10, WorkingCell.goldIncomePerSecond: " + std::to_string(income) +
                    ", WorkingCell.goldStorageCapacity: " + std::to_string(capacity) +
                    ", WorkingCell.secondsOpeningTunnelByOneWorker: 1,"
                    " WorkingCell.secondsOpeningMineByOneWorker: 1,"
                    " MiningState: {MiningState.delayBeforeStartMining: 1}}");
    level.Compose();
    level.RunFrames(1);
    // The check itself places the worker, so it cannot be dropped as a mere assertion. EXPECT is
    // used because the ASSERT macros return from the function, which a constructor does not allow.
    for (int i = 0; i < workers; ++i) EXPECT_TRUE(cell->TryPlaceWorker(level.AddWorker()));
    while (!cell->ReadyTunnelState().IsReadyTunnel()) level.RunFrames(1);
    Testing::BuyMine(*cell, level.Gold());
    while (!cell->BuildingMineState().IsCompleted()) level.RunFrames(1);
    level.RunFrames(1);  // the mining stage shows after the updates of the completing frame
  }
  MiningState& Mining() { return cell->MiningState(); }
  CellLevel level;
  WorkingCell* cell = nullptr;
};

TEST(MiningState, FillsThePileOnceASecondUpToTheCapacityAndThenStops) {
  Mine mine(3);
  ASSERT_TRUE(mine.Mining().IsActive());
  EXPECT_FALSE(mine.Mining().IsMining()) << "still in the delay";
  // This second uses up the delay only. The loop is running at its end but the pile is still
  // empty, because the first gold comes a full second after mining starts.
  mine.level.RunSeconds(1.0f);
  EXPECT_TRUE(mine.Mining().IsMining());
  EXPECT_EQ(mine.Mining().CurrentGoldAmount(), 0);
  std::vector<std::int32_t> piles;
  for (int tick = 0; tick < 8; ++tick) {
    mine.level.RunSeconds(1.0f);
    piles.push_back(mine.Mining().CurrentGoldAmount());
  }
  // Three workers at 5 each add 15 a tick. The seventh tick would make 90 + 15 = 105 and is cut to
  // 100; the eighth finds the loop stopped and changes nothing.
  EXPECT_EQ(piles, (std::vector<std::int32_t>{15, 30, 45, 60, 75, 90, 100, 100}));
  EXPECT_FALSE(mine.Mining().IsMining());
  EXPECT_EQ(Testing::Widget(*mine.cell).StorageCapacityText(), "100/100");
  EXPECT_FLOAT_EQ(Testing::Widget(*mine.cell).StorageFill(), 1.0f);
}

TEST(MiningState, ATapOnAFullPileMovesItAllIntoTheGoldAndRestartsMining) {
  LogCapture log;
  Mine mine(3);
  // One second of delay and seven ticks fill the pile, so nine seconds leave one to spare and the
  // loop has surely stopped before the tap.
  mine.level.RunSeconds(9.0f);
  ASSERT_EQ(mine.Mining().CurrentGoldAmount(), 100);
  // Read here and not assumed to be zero, since the set-up has already bought a mine with this
  // gold.
  const std::int64_t before = mine.level.Gold().GetGoldValue();
  std::vector<ResourceChangeInfo> changes;
  mine.level.Gold().GoldValueChanged += [&](ResourceChangeInfo info) { changes.push_back(info); };

  mine.cell->OnPointerClick();
  // The whole pile arrives as a single change, not coin by coin.
  EXPECT_EQ(changes, (std::vector<ResourceChangeInfo>{{before, before + 100}}));
  EXPECT_EQ(mine.Mining().CurrentGoldAmount(), 0);
  EXPECT_TRUE(mine.Mining().IsMining());
  EXPECT_TRUE(mine.Mining().GetGameObject().FindChild("ManualCollectGoldVFX")->ActiveSelf());
  // The restarted loop counts a fresh second from the tap and does not repeat the starting delay.
  // One frame short of that second the pile is still empty, and the next frame brings the first
  // 15.
  mine.level.RunSeconds(1.0f - CellLevel::FRAME);
  EXPECT_EQ(mine.Mining().CurrentGoldAmount(), 0);
  mine.level.RunFrames(1);
  EXPECT_EQ(mine.Mining().CurrentGoldAmount(), 15);

  changes.clear();
  // The pile holds 15 again, so the first of the two taps collects it and raises the one change
  // counted below.
  mine.level.RunFrames(1);
  mine.cell->OnPointerClick();
  mine.cell->OnPointerClick();  // an empty pile is ignored
  EXPECT_EQ(changes.size(), 1u);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

TEST(MiningState, AFullPileShowsItsBadgeUntilGoldLeavesIt) {
  Mine mine(3);
  // Both children are found by name, so renaming either in the widget breaks this test. The
  // reference stays good throughout because the badge is switched on and off, not created anew.
  const Engine::GameObject& badge =
      *Testing::Widget(*mine.cell).GetGameObject().FindChild("MiningStateView")->FindChild("FullBadge");
  mine.level.RunSeconds(7.0f);  // delay, then 15 ... 90
  ASSERT_EQ(mine.Mining().CurrentGoldAmount(), 90);
  EXPECT_FALSE(badge.ActiveSelf()) << "90 of 100 is not full";
  EXPECT_FALSE(Testing::Widget(*mine.cell).IsPileFull());
  mine.level.RunSeconds(1.0f);
  ASSERT_EQ(mine.Mining().CurrentGoldAmount(), 100);
  EXPECT_TRUE(badge.ActiveSelf());
  EXPECT_TRUE(Testing::Widget(*mine.cell).IsPileFull());

  EXPECT_EQ(mine.Mining().WithdrawGold(1), 1);
  EXPECT_FALSE(badge.ActiveSelf()) << "one coin taken: no longer full";
  // The withdrawal left 99 and set the stopped loop going again; one tick makes 99 + 15 = 114, cut
  // to 100.
  mine.level.RunSeconds(1.0f);
  EXPECT_TRUE(badge.ActiveSelf()) << "full again";
  mine.cell->OnPointerClick();
  EXPECT_FALSE(badge.ActiveSelf()) << "collected";
}

TEST(MiningState, WithdrawalsTakeWhatThePileHoldsAndRestartAStoppedLoop) {
  Mine mine(3);
  mine.level.RunSeconds(4.0f);  // delay, then 15, 30, 45
  ASSERT_EQ(mine.Mining().CurrentGoldAmount(), 45);
  EXPECT_EQ(mine.Mining().WithdrawGold(5), 5);
  EXPECT_EQ(mine.Mining().CurrentGoldAmount(), 40);
  // Asking for more than the pile holds is no failure: the return value tells what was really
  // taken, here 40 of 300, and the pile ends at zero, not below.
  EXPECT_EQ(mine.Mining().WithdrawGold(300), 40);
  EXPECT_EQ(mine.Mining().CurrentGoldAmount(), 0);
  EXPECT_FALSE(mine.Mining().HasGoldToWithdraw());

  // From an empty pile seven ticks reach the capacity, so eight seconds are enough for the loop to
  // stop by itself.
  mine.level.RunSeconds(8.0f);
  ASSERT_FALSE(mine.Mining().IsMining());
  ASSERT_EQ(mine.Mining().CurrentGoldAmount(), 100);
  // The pile drops to 95, and the one tick that follows overshoots to 110, is cut to 100 and stops
  // the loop again.
  EXPECT_EQ(mine.Mining().WithdrawGold(5), 5);
  EXPECT_TRUE(mine.Mining().IsMining());
  mine.level.RunSeconds(1.0f);
  EXPECT_EQ(mine.Mining().CurrentGoldAmount(), 100);
  EXPECT_FALSE(mine.Mining().IsMining());
}

TEST(MiningState, AHugeIncomeFillsThePileToItsCapacityInsteadOfWrapping) {
  // One tick brings 2 x 2'000'000'000 = 4'000'000'000, more than 32 bits hold, while the capacity
  // of 2'100'000'000 still fits the 32-bit parameter. Two seconds cover the delay and that single
  // tick.
  Mine mine(2, 2'000'000'000, 2'100'000'000);
  mine.level.RunSeconds(2.0f);
  EXPECT_EQ(mine.Mining().CurrentGoldAmount(), 2'100'000'000);
  EXPECT_FALSE(mine.Mining().IsMining());
}

// Every worker, the first too, takes a mining point of his own and keeps it for good: one
// beyond the three points stays where he was dropped, even after another leaves.
TEST(MiningState, AFourthWorkerWithThreeMiningPointsGetsNoneEvenAfterAnotherLeaves) {
  Mine mine(4);
  mine.level.RunFrames(1);
  const auto& workers = mine.cell->Workers();
  std::vector<Game::Workers::Worker*> miners;
  // The pointers are gathered before anyone leaves, so that miners[0] still means the same worker
  // after his removal has changed the cell's own list.
  for (const auto& worker : workers) miners.push_back(&worker.Get());
  const auto& points = mine.Mining().WorkersPoints()->Points();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(miners[i]->GetTransform().Position(), points[i]->Position()) << i;
  const glm::vec3 dropped{0.3f, 0.2f, 0.0f};
  // A worker with a point would be put back on it in the next frame; staying where he was dropped
  // shows that the fourth has none.
  miners[3]->GetTransform().SetPosition(dropped);
  mine.level.RunFrames(1);
  EXPECT_EQ(miners[3]->GetTransform().Position(), dropped);

  mine.cell->RemovePlaceWorker(*miners[0]);
  mine.level.RunFrames(2);
  EXPECT_EQ(miners[3]->GetTransform().Position(), dropped) << "the point of the one who left stays his";
  miners[0]->GetTransform().SetPosition(dropped);
  ASSERT_TRUE(mine.cell->TryPlaceWorker(*miners[0]));
  mine.level.RunFrames(1);
  EXPECT_EQ(miners[0]->GetTransform().Position(), points[0]->Position()) << "back, he finds his own point";
}

TEST(MiningState, WithNoWorkerKeepsMiningWithoutGrowing) {
  Mine mine(1);
  // He leaves during the delay. Four seconds then cover the delay and three ticks of 5 x 0, so the
  // pile stays empty but the loop does not stop, as it would at the capacity.
  mine.cell->RemovePlaceWorker(mine.cell->Workers().front().Get());
  mine.level.RunSeconds(4.0f);
  EXPECT_TRUE(mine.Mining().IsMining());
  EXPECT_EQ(mine.Mining().CurrentGoldAmount(), 0);
}

}  // namespace
}  // namespace Orvane::Testing

namespace Orvane::Testing {
namespace {

// Whatever moved a mining worker or its point, the next frame stands it on its point again.
TEST(MiningState, StandsEachWorkerBackOnItsPointInTheFrameAfterEitherMoves) {
  using Utils::PlacingObjects::PlacementPoints;
  struct Case {
    const char* what;
    // Makes the disturbance and tells how far from its old place the worker should end: zero when
    // only the worker was moved, the points' own shift when they were.
    std::function<glm::vec3(Mine&, Engine::Transform& worker)> move;  // returns the shift expected
  };
  const std::vector<Case> cases{
      {"the worker was moved away",
       [](Mine&, Engine::Transform& worker) {
         worker.SetPosition(worker.Position() + glm::vec3(3.0f, 0.0f, 0.0f));
         return glm::vec3(0.0f);
       }},
      {"the points were moved",
       [](Mine& mine, Engine::Transform&) {
         Engine::Transform& points = mine.Mining().WorkersPoints()->GetTransform();
         points.SetPosition(points.Position() + glm::vec3(0.0f, 1.0f, 0.0f));
         return glm::vec3(0.0f, 1.0f, 0.0f);
       }},
      {"the points' offsets changed",
       [](Mine& mine, Engine::Transform&) {
         for (const auto& point : mine.Mining().WorkersPoints()->Points()) point->SetOffset({0.5f, 0.0f, 0.0f});
         return glm::vec3(0.5f, 0.0f, 0.0f);
       }},
  };
  for (const Case& c : cases) {
    // A new level for each row, so that one row's shift does not carry over into the next.
    Mine mine(2);
    mine.level.RunFrames(2);
    Engine::Transform& worker = mine.cell->Workers()[1]->GetTransform();
    const glm::vec3 before = worker.Position();
    // An extra frame proves the worker has settled. Were it still on its way, the later comparison
    // would measure that movement as well as the shift.
    mine.level.RunFrames(1);
    ASSERT_EQ(worker.Position(), before) << "standing still";
    const glm::vec3 shift = c.move(mine, worker);
    mine.level.RunFrames(1);
    const glm::vec3 after = worker.Position();
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(after[axis], before[axis] + shift[axis], 1e-5f) << c.what;
  }
}

}  // namespace
}  // namespace Orvane::Testing
