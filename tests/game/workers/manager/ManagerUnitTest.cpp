/*
 * Runs the manager through his round in a small shaft: from the storage point to the mines, taking
 * gold from their piles, and back to deliver it. TwoMines builds the shaft, opens mines on request
 * and spawns a manager with two levels. The cycle tests either let frames pass until the gold
 * changes, or raise the navigation's CellVisited event directly to check a single visit. The level
 * tests cover upgrades, repeated entries and the rotation a model rests at, and the last test
 * looks for the manager in the state dump.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/persist/StateDump.h"
#include "engine/core/Transform.h"
#include "game/resources_system/ResourceChangeInfo.h"
#include "game/work_cells/working_cells/BuildingMineState.h"
#include "game/work_cells/working_cells/ElevatorState.h"
#include "game/work_cells/working_cells/MiningState.h"
#include "game/work_cells/working_cells/ReadyTunnelState.h"
#include "game/workers/manager/ManagerUnit.h"
#include "game/workers/manager/ManagerUnitNavigation.h"
#include "game/workers/manager/PathFollower2D.h"
#include "support/game/CellLevel.h"
#include "ui/widgets/WorkingCellUi.h"

namespace Orvane::Testing {
namespace {

using Game::WorkCells::WorkingCell;
using Game::Workers::Manager::ManagerLevelInfo;
using Game::Workers::Manager::ManagerUnit;

// The storehouse S on top of two mines: A right below it, B below A. Cells are 4 by 2; every
// elevator point stands 1.6 left of its cell's centre, 0.7 below it, one column of the shaft.
//
//        S     row 2   storage point (0.4, 2.3), elevator (-1.6, 2.3)
//        A     row 1   elevator (-1.6, 0.3), collect (-1.2, 0.3)
//        B     row 0   elevator (-1.6, -1.7), collect (-1.2, -1.7)
class TwoMines {
 public:
  TwoMines() {
    // The storehouse's own elevator point stands 1.6 left of its centre and 0.7 below it.
    level.AddStorehouse({0, 2});

    const std::string quick =
        "WorkingCell.secondsOpeningTunnelByOneWorker: 1, WorkingCell.secondsOpeningMineByOneWorker: 1";
    // The two capacities shape the rounds below: A's pile stops at 9, so a manager with room for
    // 10 has to go on to B for the last one.
    a = &level.AddWorkingCell(
        {0, 1}, "{" + quick + ", WorkingCell.goldIncomePerSecond: 3, WorkingCell.goldStorageCapacity: 9}");
    b = &level.AddWorkingCell(
        {0, 0}, "{" + quick + ", WorkingCell.goldIncomePerSecond: 5, WorkingCell.goldStorageCapacity: 50}");
    level.Compose();
    level.RunFrames(1);
  }

  // The condition is tested before each frame and once more in the assert, so one that records
  // things must bear being called again with no frame between. A failed assert leaves just this
  // helper, and the calling test runs on.
  void RunUntil(const std::function<bool()>& done, const char* what, int maxFrames = 400) {
    for (int i = 0; i < maxFrames && !done(); ++i) level.RunFrames(1);
    ASSERT_TRUE(done()) << "never " << what;
  }

  // Digs, buys and builds a mine until its pile holds gold.
  void OpenMine(WorkingCell& cell) {
    ASSERT_TRUE(cell.TryPlaceWorker(level.AddWorker()));
    // The tunnel has to be ready before the mine is bought. The mine may not be working yet when
    // OpenMine returns, so the tests wait for the pile or for IsActive() themselves.
    RunUntil([&] { return cell.ReadyTunnelState().IsReadyTunnel(); }, "opened the tunnel");
    Testing::BuyMine(cell, level.Gold());
  }

  ManagerUnit& SpawnManager(std::int32_t capacity) {
    // Placed under the level's root, which gives the path "Level/ManagerUnit" that the dump test
    // looks for.
    Engine::GameObject& object = level.Level().Root().GetGameObject().CreateChild("ManagerUnit");
    object.GetTransform().SetLocalPosition({0.4f, 2.3f, 0.0f});
    Engine::GameObject& visual = object.CreateChild("Elevator");
    Engine::GameObject& model1 = object.CreateChild("Model_1");
    Engine::GameObject& model2 = object.CreateChild("Model_2");
    ManagerUnit::ManagerSettings settings;
    // Level 2 doubles both speed and capacity, so a manager spawned with 10 has speed 8 and room
    // for 20 after one upgrade.
    settings.levelsInfo = {ManagerLevelInfo{1, 4.0f, capacity, model1, nullptr, {}},
                           ManagerLevelInfo{2, 8.0f, capacity * 2, model2, nullptr, {}}};
    settings.elevatorState = visual;
    auto& unit = object.AddComponent<ManagerUnit>();
    // The settings go in before Init and before the first frame, so the unit starts with its
    // levels known.
    unit.managerSettings = settings;
    unit.Init(level.GetMap(), level.Gold());
    return unit;
  }

  glm::vec2 At(const ManagerUnit& unit) const {
    const glm::vec3 p = unit.GetTransform().Position();
    return {p.x, p.y};
  }

  CellLevel level;
  WorkingCell* a = nullptr;
  WorkingCell* b = nullptr;
};

// A holds 9 and B at least 5 when the manager sets out: he visits the nearer, A, first, and B
// only while he has room left after A.
TEST(ManagerUnitCycle, VisitsTheNearestMineFirstTakesWhatFitsAndDeliversExactlyItsLoad) {
  struct Case {
    std::int32_t capacity;
    std::vector<std::string> visited;
  };
  // Room for 10 takes 9 from A and 1 from B. Room for 9 is used up exactly at A, so B is skipped,
  // and room for 4 leaves 5 of A's 9 behind.
  const std::vector<Case> cases{{10, {"A", "B"}}, {9, {"A"}}, {4, {"A"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.capacity);
    TwoMines mines;
    mines.OpenMine(*mines.a);
    mines.OpenMine(*mines.b);
    mines.RunUntil(
        [&] {
          return mines.a->MiningState().CurrentGoldAmount() == 9 && mines.b->MiningState().CurrentGoldAmount() >= 5;
        },
        "filled both piles");

    // Subscribed once both mines are bought and filled, so the payments for them are not among the
    // changes and the single one expected is the delivery.
    std::vector<Game::ResourcesSystem::ResourceChangeInfo> changes;
    mines.level.Gold().GoldValueChanged.Subscribe([&](auto change) { changes.push_back(change); });
    const std::int32_t before = mines.level.Gold().GetGoldValue();
    ManagerUnit& unit = mines.SpawnManager(c.capacity);

    const glm::vec2 collectA = mines.a->MiningState().CollectPoint();
    const glm::vec2 collectB = mines.b->MiningState().CollectPoint();
    std::vector<std::string> visited;
    bool elevatorShownWhileRiding = false;
    mines.RunUntil(
        [&] {
          // Compared without a tolerance: a visit counts if a frame ends with the manager exactly
          // on the collect point.
          const glm::vec2 here = mines.At(unit);
          const char* name = here == collectA ? "A" : here == collectB ? "B" : nullptr;
          // He may stand on the point for several frames, so a name equal to the last one is not
          // added again.
          if (name && (visited.empty() || visited.back() != name)) visited.push_back(name);
          // The follower may be null before he first sets out. The flag is overwritten on each
          // vertical frame, so it ends with what the last of them showed.
          if (unit.PathFollower() && unit.PathFollower()->IsMovingByPath() &&
              !unit.PathFollower()->IsMovingHorizontally())
            elevatorShownWhileRiding = unit.GetGameObject().FindChild("Elevator")->ActiveSelf();
          return !changes.empty();
        },
        "delivered");

    EXPECT_EQ(visited, c.visited);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].OldValue, before);
    // The piles hold at least 9 + 5 = 14, more than the largest capacity here, so he comes home
    // full in all three cases.
    EXPECT_EQ(changes[0].NewValue, before + c.capacity);
    EXPECT_EQ(mines.level.Gold().GetGoldValue(), before + c.capacity);
    EXPECT_EQ(unit.CurrentGoldAmount(), 0);
    EXPECT_EQ(mines.At(unit), glm::vec2(0.4f, 2.3f));
    EXPECT_TRUE(elevatorShownWhileRiding);
    EXPECT_FALSE(unit.IsMovingByPath());
  }
}

// No mine is opened, so there is nothing to collect and ten seconds must pass without a step or a
// change in the gold.
TEST(ManagerUnitCycle, WithoutGoldInAnyPileStaysAtTheStoragePoint) {
  TwoMines mines;
  ManagerUnit& unit = mines.SpawnManager(10);
  mines.level.RunSeconds(10.0f);
  EXPECT_EQ(mines.At(unit), glm::vec2(0.4f, 2.3f));
  EXPECT_FALSE(unit.IsMovingByPath());
  EXPECT_EQ(mines.level.Gold().GetGoldValue(), 0);
}

TEST(ManagerUnitLevels, UpgradesRaiseSpeedCapacityAndModelUpToTheHighestLevel) {
  TwoMines mines;
  ManagerUnit& unit = mines.SpawnManager(10);
  mines.level.RunFrames(1);
  Engine::GameObject& object = unit.GetGameObject();
  EXPECT_EQ(unit.CurrentLevel(), 1);
  EXPECT_EQ(unit.CurrentGoldCapacity(), 10);
  EXPECT_TRUE(object.FindChild("Model_1")->ActiveSelf());
  EXPECT_FALSE(object.FindChild("Model_2")->ActiveSelf());

  // There are two levels, so the second upgrade has nowhere to go and must leave him at level 2.
  for (int upgrades = 0; upgrades < 2; ++upgrades) unit.UpgradeToNextLevel();
  EXPECT_EQ(unit.CurrentLevel(), 2);
  EXPECT_EQ(unit.CurrentGoldCapacity(), 20);
  EXPECT_EQ(unit.PathFollower()->MovementSpeed(), 8.0f);
  EXPECT_FALSE(object.FindChild("Model_1")->ActiveSelf());
  EXPECT_TRUE(object.FindChild("Model_2")->ActiveSelf());
}

// At a visited mine he takes what his free room allows and answers whether room is left.
TEST(ManagerUnitCycle, AVisitTakesUpToTheFreeCapacityAndAnswersWhetherRoomIsLeft) {
  struct Case {
    std::int32_t pile;
    std::int32_t carriedAfter;
    std::int32_t pileAfter;
    bool goesOn;
  };
  // He arrives with 4 of 10, so 6 fit. A pile of 3 is emptied and leaves room; 9 gives up 6 and
  // keeps 3; 6 fills him exactly, which already counts as no room left.
  const std::vector<Case> cases{{3, 7, 0, true}, {9, 10, 3, false}, {6, 10, 0, false}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.pile);
    TwoMines mines;
    mines.OpenMine(*mines.a);
    mines.RunUntil([&] { return mines.a->MiningState().IsActive(); }, "opened the mine");
    ManagerUnit& unit = mines.SpawnManager(10);
    mines.level.RunFrames(1);
    unit.Restore(1, 4);
    // Set after the last frame, so the mine digs nothing more before the visit and the amounts
    // compare exactly.
    mines.a->MiningState().RestorePile(each.pile);
    // Raises the event as if he had just reached A, with no walking. The optional is empty if no
    // subscriber answered, hence the has_value() check before it is read.
    const std::optional<bool> goesOn = unit.Navigation()->CellVisited.Raise(*mines.a);
    ASSERT_TRUE(goesOn.has_value());
    EXPECT_EQ(*goesOn, each.goesOn);
    EXPECT_EQ(unit.CurrentGoldAmount(), each.carriedAfter);
    EXPECT_EQ(mines.a->MiningState().CurrentGoldAmount(), each.pileAfter);
  }
}

// A full manager takes nothing more and goes home.
TEST(ManagerUnitCycle, AVisitWhenFullTakesNothing) {
  TwoMines mines;
  mines.OpenMine(*mines.a);
  mines.RunUntil([&] { return mines.a->MiningState().IsActive(); }, "opened the mine");
  ManagerUnit& unit = mines.SpawnManager(10);
  mines.level.RunFrames(1);
  unit.Restore(1, 10);
  mines.a->MiningState().RestorePile(5);
  // Comparing with an optional holding false demands a real answer of "no room"; an event left
  // unanswered would fail here.
  EXPECT_EQ(unit.Navigation()->CellVisited.Raise(*mines.a), std::optional<bool>(false));
  EXPECT_EQ(unit.CurrentGoldAmount(), 10);
  EXPECT_EQ(mines.a->MiningState().CurrentGoldAmount(), 5);
}

TEST(ManagerUnitLevels, OfTwoEntriesOfOneLevelTheFirstIsUsed) {
  TwoMines mines;
  ManagerUnit& unit = mines.SpawnManager(10);
  Engine::GameObject& repeat = unit.GetGameObject().CreateChild("Model_Repeat");
  // The repeat has a different speed and capacity, so the checks tell which entry was used. It is
  // added before the first frame runs.
  unit.managerSettings.levelsInfo.push_back(ManagerLevelInfo{1, 2.0f, 99, repeat, nullptr, {}});
  mines.level.RunFrames(1);
  EXPECT_EQ(unit.CurrentLevel(), 1);
  EXPECT_EQ(unit.CurrentGoldCapacity(), 10);
  EXPECT_EQ(unit.PathFollower()->MovementSpeed(), 4.0f);
}

// At the highest level an upgrade keeps the level, the model and the load, and takes the
// model's rotation as it stands then as the one it rests at.
TEST(ManagerUnitLevels, AnUpgradeAtTheHighestLevelKeepsTheLevelTheModelAndTheLoad) {
  TwoMines mines;
  ManagerUnit& unit = mines.SpawnManager(10);
  mines.level.RunFrames(1);
  unit.UpgradeToNextLevel();
  // Puts 7 gold on him at level 2, so that a load lost in the next upgrade would be noticed.
  unit.Restore(2, 7);
  Engine::Transform& model = unit.GetGameObject().FindChild("Model_2")->GetTransform();
  const glm::quat turned = Engine::Transform::EulerToQuaternion({0.0f, -90.0f, 0.0f});
  model.SetRotation(turned);
  unit.UpgradeToNextLevel();
  EXPECT_EQ(unit.CurrentLevel(), 2);
  EXPECT_EQ(unit.CurrentGoldAmount(), 7);
  EXPECT_EQ(unit.CurrentGoldCapacity(), 20);
  EXPECT_TRUE(unit.GetGameObject().FindChild("Model_2")->ActiveSelf());
  EXPECT_FALSE(unit.GetGameObject().FindChild("Model_1")->ActiveSelf());
  // A quaternion and its negative stand for the same rotation, so the absolute dot product is
  // compared with 1. Index 1 is the entry of level 2.
  EXPECT_NEAR(glm::abs(glm::dot(unit.LevelsInfo()[1].defaultRotation, turned)), 1.0f, 1e-6f);
  // Turned away from the stored rotation first, or the reset would have nothing to undo and the
  // check would prove nothing.
  model.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  unit.managerSettings.levelsInfo[1].ResetWalkingState();
  EXPECT_NEAR(glm::abs(glm::dot(model.Rotation(), turned)), 1.0f, 1e-6f) << "back to the rotation it rests at";
}

TEST(ManagerUnitDump, WritesLevelPositionLoadAndWalking) {
  TwoMines mines;
  mines.SpawnManager(10);
  mines.level.RunFrames(1);
  const std::string dump = Engine::StateDump::Write(mines.level.GetScene());
  EXPECT_NE(dump.find("\"manager\""), std::string::npos);
  EXPECT_NE(dump.find("\"path\": \"Level/ManagerUnit\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"capacity\": 10"), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"movingByPath\": false"), std::string::npos) << dump;
}

}  // namespace
}  // namespace Orvane::Testing
