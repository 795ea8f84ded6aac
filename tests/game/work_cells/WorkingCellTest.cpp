/*
 * Exercises a working cell inside a composed level: who may be placed in it, where a worker is
 * listed as he moves, and how a tap turns a ready tunnel into a bought mine. Apart from the check
 * of the state order, the tests add their cells, call Compose and run a frame before they act on a
 * cell. From there they place a worker, let frames pass until the tunnel is ready, and read the
 * outcome from the cell's states, its widget and the level's gold. Each test builds its own level,
 * so no gold, worker or tunnel carries over.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/work_cells/working_cells/BaseState.h"
#include "game/work_cells/working_cells/BuildTunnelState.h"
#include "game/work_cells/working_cells/BuildingMineState.h"
#include "game/work_cells/working_cells/ElevatorState.h"
#include "game/work_cells/working_cells/MiningState.h"
#include "game/work_cells/working_cells/NotActivatedState.h"
#include "game/work_cells/working_cells/ReadyTunnelState.h"
#include "game/work_cells/working_cells/RightBridgeState.h"
#include "support/game/CellLevel.h"
#include "ui/widgets/WorkingCellUi.h"

namespace Orvane::Testing {
namespace {

using Game::WorkCells::WorkingCell;

// The shaft used by the acceptance cases: the storehouse S on top, A below it, B below A, E
// below B, L and R beside B, F right of A, T right of the storehouse.
//
//        S  T          row 3
//        A  F          row 2
//     L  B  R          row 1
//        E             row 0
class Shaft {
 public:
  // All seven cells are added before Compose, and one frame runs afterwards, so a case starts from
  // a grid that has already updated once.
  Shaft() {
    level.AddStorehouse({0, 3});
    // A std::map iterates by key, so the cells are added as A, B, E, F, L, R, T, whatever the
    // order of this list.
    for (const auto& [name, index] : std::map<std::string, glm::ivec2>{
             {"A", {0, 2}}, {"B", {0, 1}}, {"E", {0, 0}}, {"L", {-1, 1}}, {"R", {1, 1}}, {"F", {1, 2}}, {"T", {1, 3}}})
      cells[name] = &level.AddWorkingCell(index);
    level.Compose();
    level.RunFrames(1);
  }
  // `at` throws on an unknown name, where operator[] would insert a null pointer and dereference
  // it.
  WorkingCell& Cell(const std::string& name) { return *cells.at(name); }
  // Places a worker; the cell must accept it.
  void Dig(const std::string& name) {
    ASSERT_TRUE(Cell(name).TryPlaceWorker(level.AddWorker())) << name << " refused its digger";
    level.RunFrames(1);
  }
  // Returns once the tunnel is ready, not merely started. A cell has to be accepted before it can
  // be dug, so the order of calls matters: B is refused until A has been opened.
  void Open(const std::string& name) {
    Dig(name);
    while (!Cell(name).ReadyTunnelState().IsReadyTunnel()) level.RunFrames(1);
  }

  CellLevel level;
  // Holds the addresses of the references AddWorkingCell returned; it owns nothing.
  std::map<std::string, WorkingCell*> cells;
};

// The cells in `opened` are dug to completion in list order, then those in `digging` get a worker
// but stay unfinished. `asking` is the cell that is offered one more worker, and `accepted` is the
// answer expected.
struct AcceptanceCase {
  const char* situation;
  std::vector<std::string> opened;
  std::vector<std::string> digging;
  std::string asking;
  bool accepted;
};

// An unfinished neighbour does not count. With A only digging, B refuses and its list stays at 0;
// with A ready, B accepts and its list grows from 0 to 1.
TEST(WorkingCellAcceptance, FollowsTheNeighboursTunnelsAndTheStorehouse) {
  const std::vector<AcceptanceCase> cases{
      {"directly below the storehouse", {}, {}, "A", true},
      {"beside the storehouse", {}, {}, "T", true},
      {"two rows below the storehouse, the cell between still digging", {}, {"A"}, "B", false},
      {"two rows below the storehouse, the cell between ready", {"A"}, {}, "B", true},
      {"whose only neighbour is a working cell still digging", {}, {"A"}, "F", false},
      {"right of a ready tunnel", {"A", "B"}, {}, "R", true},
      {"left of a ready tunnel", {"A", "B"}, {}, "L", true},
      {"below a ready tunnel", {"A", "B"}, {}, "E", true},
      {"with no neighbour open at all", {}, {}, "E", false},
  };
  for (const AcceptanceCase& c : cases) {
    SCOPED_TRACE(c.situation);
    // A new shaft for each case, since a tunnel opened by one case would let cells accept workers
    // in the next.
    Shaft shaft;
    for (const auto& name : c.opened) shaft.Open(name);
    for (const auto& name : c.digging) shaft.Dig(name);
    auto& worker = shaft.level.AddWorker();
    WorkingCell& asking = shaft.Cell(c.asking);
    // Read before the attempt, so that the check below is on the change: one more worker when
    // accepted, none when refused.
    const std::size_t before = asking.Workers().size();
    EXPECT_EQ(asking.TryPlaceWorker(worker), c.accepted);
    EXPECT_EQ(asking.Workers().size(), before + (c.accepted ? 1 : 0));
    EXPECT_EQ(worker.HasWorkingCell(), c.accepted);
  }
}

// A worker belongs to one cell at a time and is listed there once, however he got there.
TEST(WorkingCellWorkers, AWorkerIsListedOnceInTheOneCellHeBelongsTo) {
  CellLevel level;
  level.AddStorehouse({0, 1});
  WorkingCell& cell = level.AddWorkingCell({0, 0});
  // Beside the storehouse, so it accepts a worker although no tunnel has been dug in this level.
  WorkingCell& beside = level.AddWorkingCell({-1, 1});
  level.Compose();
  level.RunFrames(1);
  auto& worker = level.AddWorker();
  ASSERT_TRUE(cell.TryPlaceWorker(worker));
  // Placing him again where he already is succeeds without listing him twice, and ReturnWorker
  // adds no second entry either.
  ASSERT_TRUE(cell.TryPlaceWorker(worker));
  cell.ReturnWorker(worker);
  EXPECT_EQ(cell.Workers().size(), 1u);
  // No RemovePlaceWorker comes first: being accepted by another cell is what takes him off the old
  // list.
  ASSERT_TRUE(beside.TryPlaceWorker(worker));
  EXPECT_TRUE(cell.Workers().empty()) << "accepted elsewhere, he left his cell";
  ASSERT_EQ(beside.Workers().size(), 1u);
  EXPECT_EQ(worker.WorkingCell(), &beside);
  // Leaving clears HasWorkingCell but not the pointer, so WorkingCell() alone does not tell
  // whether he is in a cell now.
  beside.RemovePlaceWorker(worker);
  EXPECT_TRUE(beside.Workers().empty());
  EXPECT_FALSE(worker.HasWorkingCell());
  EXPECT_EQ(worker.WorkingCell(), &beside) << "the last cell is kept after leaving";
  auto& stranger = level.AddWorker();
  ASSERT_TRUE(cell.TryPlaceWorker(stranger));
  // `worker` left this cell long ago, so the one entry that must survive is the stranger's.
  cell.RemovePlaceWorker(worker);
  EXPECT_EQ(cell.Workers().size(), 1u) << "removing a worker who is not there changes nothing";
}

// The comparison is by address: the array has to point at the very objects the getters return, in
// this order. It is read without Compose, so the order does not depend on injection.
TEST(WorkingCellStates, AreAFreshArrayInSequenceOrder) {
  CellLevel level;
  level.AddStorehouse({0, 1});
  WorkingCell& cell = level.AddWorkingCell({0, 0});
  const auto states = cell.States();
  const std::vector<Game::WorkCells::WorkingCells::BaseState*> expected{
      &cell.NotActivatedState(), &cell.ElevatorState(),     &cell.BuildTunnelState(), &cell.ReadyTunnelState(),
      &cell.RightBridgeState(),  &cell.BuildingMineState(), &cell.MiningState()};
  EXPECT_EQ(std::vector(states.begin(), states.end()), expected);
  auto again = cell.States();
  EXPECT_EQ(again, states);
}

TEST(WorkingCellSetUp, HidesEveryStageButTheFirstAndResetsTheWidget) {
  CellLevel level;
  level.AddStorehouse({0, 1});
  WorkingCell& cell = level.AddWorkingCell({0, 0});
  level.Compose();
  level.RunFrames(1);
  std::vector<bool> active;
  for (auto* state : cell.States()) active.push_back(state->IsActive());
  // One flag for each state in sequence order; the single true belongs to NotActivatedState.
  EXPECT_EQ(active, (std::vector<bool>{true, false, false, false, false, false, false}));
  EXPECT_TRUE(Testing::Widget(cell).GetGameObject().ActiveSelf());
  EXPECT_FALSE(Testing::Widget(cell).IsBuildMineButtonShown());
}

// Follows the gold through the sale at a price of 250: 100 is refused, 250 covers it, 249 does
// not, and 250 again buys the mine and leaves 0.
TEST(WorkingCellMinePurchase, IsRefusedWhileTheGoldFallsShortAndTakesThePriceOnceItCovers) {
  CellLevel level;
  level.AddStorehouse({0, 1});
  WorkingCell& cell =
      level.AddWorkingCell({0, 0}, "{WorkingCell.priceBuildMine: 250, WorkingCell.secondsOpeningTunnelByOneWorker: 1}");
  level.Compose();
  level.Gold().AddGold(100);
  level.RunFrames(1);
  ASSERT_TRUE(cell.TryPlaceWorker(level.AddWorker()));
  // One worker needs one second for this tunnel, so two seconds leave a margin.
  level.RunSeconds(2.0f);
  ASSERT_TRUE(cell.ReadyTunnelState().IsReadyTunnel());

  // 100 gold against a price of 250: the offer is greyed out and a press takes nothing.
  cell.OnPointerClick();
  ASSERT_TRUE(Testing::Widget(cell).IsBuildMineButtonShown());
  EXPECT_EQ(Testing::Widget(cell).LabelPriceBuildMine(), "250");
  EXPECT_FALSE(Testing::Widget(cell).IsBuildMineAffordable());
  // Pressed twice to show that a refused press neither takes gold nor uses up the offer.
  for (int press = 0; press < 2; ++press) Testing::Widget(cell).PressBuildMineButton();
  EXPECT_FALSE(cell.IsBuyMine());
  EXPECT_EQ(level.Gold().GetGoldValue(), 100);
  EXPECT_TRUE(Testing::Widget(cell).IsBuildMineButtonShown()) << "the offer stands";
  // The grey follows the gold while the offer shows, down as well as up.
  level.Gold().AddGold(150);
  EXPECT_TRUE(Testing::Widget(cell).IsBuildMineAffordable());
  // 249 is one short of the price, so this checks the exact boundary: equal gold is enough, one
  // less is not.
  level.Gold().RemoveGold(1);
  EXPECT_FALSE(Testing::Widget(cell).IsBuildMineAffordable());
  level.Gold().AddGold(1);
  Testing::Widget(cell).PressBuildMineButton();
  EXPECT_TRUE(cell.IsBuyMine());
  EXPECT_EQ(level.Gold().GetGoldValue(), 0);

  // Building starts at the next update phase; from then on taps offer no button.
  level.RunFrames(1);
  EXPECT_TRUE(cell.BuildingMineState().IsBuildingInProgress());
  cell.OnPointerClick();
  EXPECT_FALSE(Testing::Widget(cell).IsBuildMineButtonShown());
}

// Walks one cell through its whole life and reads the badge at each step; it shows at just one of
// them, between the finished tunnel and the tap that offers the mine.
TEST(WorkingCellTapBadge, ShowsOnlyWhileTheReadyTunnelWaitsForTheMineToBeOffered) {
  CellLevel level;
  level.AddStorehouse({0, 1});
  WorkingCell& cell =
      level.AddWorkingCell({0, 0},
                           "{WorkingCell.goldIncomePerSecond: 3, WorkingCell.secondsOpeningTunnelByOneWorker: 1,"
                           " WorkingCell.secondsOpeningMineByOneWorker: 1}");
  level.Compose();
  level.RunFrames(1);
  const auto& tunnel = cell.ReadyTunnelState();
  EXPECT_FALSE(tunnel.IsTapBadgeShown()) << "not yet dug";
  ASSERT_TRUE(cell.TryPlaceWorker(level.AddWorker()));
  // Half of the one-second dig; the further second below brings it to 1.5 s, past completion.
  level.RunSeconds(0.5f);
  EXPECT_FALSE(tunnel.IsTapBadgeShown()) << "digging";
  level.RunSeconds(1.0f);
  ASSERT_TRUE(tunnel.IsReadyTunnel());
  EXPECT_TRUE(tunnel.IsTapBadgeShown()) << "ready, nothing offered";

  cell.OnPointerClick();
  level.RunFrames(1);
  ASSERT_TRUE(Testing::Widget(cell).IsBuildMineButtonShown());
  EXPECT_FALSE(tunnel.IsTapBadgeShown()) << "the offer shows instead";
  // The 3 is the goldIncomePerSecond given in the cell's settings above.
  EXPECT_EQ(Testing::Widget(cell).LabelRateBuildMine(), "+3/s a miner");

  // Adds the full price, so the press below is sure to be covered.
  level.Gold().AddGold(cell.PriceBuildMine());
  Testing::Widget(cell).PressBuildMineButton();
  level.RunFrames(1);
  EXPECT_FALSE(tunnel.IsTapBadgeShown()) << "bought, being built";
  while (!cell.BuildingMineState().IsCompleted()) level.RunFrames(1);
  level.RunFrames(1);
  EXPECT_FALSE(tunnel.IsTapBadgeShown()) << "built";
}

// Counterpart of the purchase test: the same click that brings up the button on a ready tunnel
// must do nothing while the worker is still digging.
TEST(WorkingCellTap, BeforeTheTunnelIsReadyOffersNothing) {
  CellLevel level;
  level.AddStorehouse({0, 1});
  WorkingCell& cell = level.AddWorkingCell({0, 0});
  level.Compose();
  level.RunFrames(1);
  ASSERT_TRUE(cell.TryPlaceWorker(level.AddWorker()));
  level.RunFrames(4);
  cell.OnPointerClick();
  EXPECT_FALSE(Testing::Widget(cell).IsBuildMineButtonShown());
  EXPECT_EQ(level.Gold().GetGoldValue(), 0);
}

}  // namespace
}  // namespace Orvane::Testing
