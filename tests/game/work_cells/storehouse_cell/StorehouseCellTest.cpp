/*
 * Drives the storehouse cell through taps, button presses and frames, and checks its level, the
 * models it shows, its elevator and bridge stages, and the manager it creates. A tap brings up the
 * upgrade button or, at the highest level, makes the player hear a line; pressing the button
 * raises the level. Settings are passed as text when the storehouse is added, which comes before
 * Compose. The manager exists only after the first update, so the tests that use him run frames
 * first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/PlayerLines.h"
#include "game/GameLines.h"
#include "game/Level.h"
#include "game/work_cells/storehouse_cell/StorehouseCell.h"
#include "game/work_cells/working_cells/ElevatorState.h"
#include "game/work_cells/working_cells/RightBridgeState.h"
#include "game/workers/manager/ManagerUnit.h"
#include "support/LogCapture.h"
#include "support/game/CellLevel.h"
#include "ui/widgets/StoreHouseCellUi.h"

namespace Orvane::Testing {
namespace {

using Game::WorkCells::StorehouseCell::StorehouseCell;
using Game::Workers::Manager::ManagerUnit;

// A level whose root carries the Level behaviour, with a storehouse whose levels end at 3 and
// whose manager (the fixture's, turned about Y) has levels up to 2.
struct ManagedStorehouse {
  // Runs no frame, so that a test can still see the storehouse before its manager is created.
  ManagedStorehouse() {
    level.Root().AddComponent<Game::Level>();
    storehouse = &level.AddStorehouse({0, 1}, "{StorehouseCell.managerPrefab: manager}");
    level.Compose();
  }
  CellLevel level;
  StorehouseCell* storehouse = nullptr;
};

// The storehouse's settings with `levels` as the levels of its models, in order (at most the
// fixture's three models).
std::string WithLevels(const std::vector<std::int32_t>& levels) {
  // The level comes from the list but the model number from the position, so two entries may share
  // a level: {1, 1, 3} gives level 1 with Level_1, level 1 with Level_2 and level 3 with Level_3.
  std::string entries;
  for (std::size_t i = 0; i < levels.size(); ++i)
    entries += (i ? ", " : "") + std::string("{level: ") + std::to_string(levels[i]) + ", model: \"@Models/Level_" +
               std::to_string(i + 1) + "\"}";
  return "{StorehouseCell.upgradeInfo: [" + entries + "]}";
}

// Which models are showing, in upgradeInfo order.
std::vector<bool> ShownModels(const StorehouseCell& storehouse) {
  std::vector<bool> shown;
  for (const auto& info : storehouse.UpgradeInfo()) shown.push_back(info.model->ActiveSelf());
  return shown;
}

// Records the keys of the lines instead of presenting them. Each key is copied into a string,
// because the view may not outlive the call.
struct SaidLines : Engine::UI::IPlayerLineOutput {
  std::vector<std::string> keys;
  void Say(std::string_view key) override { keys.emplace_back(key); }
};

// A tap and, if the button showed, its press.
bool TapAndPress(StorehouseCell& storehouse) {
  // False means that the tap brought up no button; nothing is pressed then, so the level cannot
  // have changed through this call.
  storehouse.OnPointerClick({});
  if (!Testing::Widget(storehouse).IsUpgradeButtonShown()) return false;
  Testing::Widget(storehouse).PressUpgradeButton();
  return true;
}

TEST(StorehouseCell, StartsAtLevelOneAndEachPressedUpgradeRaisesItForFreeUpToTheHighestWhereATapSaysSo) {
  CellLevel level;
  StorehouseCell& storehouse = level.AddStorehouse({0, 1}, WithLevels({1, 2, 3}));
  level.Compose();
  // An arbitrary amount that must still be 7 at the end, which shows that neither upgrade took
  // gold.
  level.Gold().AddGold(7);
  level.RunFrames(1);
  EXPECT_EQ(storehouse.CurrentLevel(), 1);
  EXPECT_EQ(ShownModels(storehouse), (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(Testing::Widget(storehouse).IsUpgradeButtonShown());

  SaidLines said;
  // Declared after `said`, so it is destroyed first and the redirection ends before the recorder
  // goes away.
  Engine::UI::ScopedPlayerLineOutput saying(said);
  ASSERT_TRUE(TapAndPress(storehouse));
  EXPECT_EQ(storehouse.CurrentLevel(), 2);
  EXPECT_EQ(ShownModels(storehouse), (std::vector<bool>{false, true, false}));
  // The press also hides the button, so the next upgrade needs a new tap.
  EXPECT_FALSE(Testing::Widget(storehouse).IsUpgradeButtonShown());
  ASSERT_TRUE(TapAndPress(storehouse));
  EXPECT_EQ(storehouse.CurrentLevel(), 3);
  EXPECT_EQ(ShownModels(storehouse), (std::vector<bool>{false, false, true}));

  EXPECT_TRUE(said.keys.empty()) << "below the top a tap offers the upgrade, no line";
  EXPECT_FALSE(TapAndPress(storehouse)) << "no button at the highest level";
  EXPECT_EQ(said.keys, std::vector<std::string>{std::string(Game::Lines::STOREHOUSE_TOP)}) << "but a line saying so";
  EXPECT_EQ(storehouse.CurrentLevel(), 3);
  EXPECT_EQ(level.Gold().GetGoldValue(), 7);
}

TEST(StorehouseCell, EntriesSharingALevelShowTogetherAndALevelWithoutEntriesShowsNoModel) {
  CellLevel level;
  // No entry has level 2. The storehouse still passes through it, because a press raises the level
  // by one and does not jump to the next listed level: two models show at 1, none at 2, the third
  // at 3.
  StorehouseCell& storehouse = level.AddStorehouse({0, 1}, WithLevels({1, 1, 3}));
  level.Compose();
  level.RunFrames(1);
  EXPECT_EQ(ShownModels(storehouse), (std::vector<bool>{true, true, false}));
  SaidLines said;
  Engine::UI::ScopedPlayerLineOutput saying(said);
  ASSERT_TRUE(TapAndPress(storehouse));
  EXPECT_EQ(storehouse.CurrentLevel(), 2);
  EXPECT_EQ(ShownModels(storehouse), (std::vector<bool>{false, false, false}));
  ASSERT_TRUE(TapAndPress(storehouse));
  EXPECT_EQ(ShownModels(storehouse), (std::vector<bool>{false, false, true}));
}

TEST(StorehouseCell, ASecondTapWhileTheButtonShowsAddsNoSecondUpgrade) {
  CellLevel level;
  StorehouseCell& storehouse = level.AddStorehouse({0, 1}, WithLevels({1, 2, 3}));
  level.Compose();
  level.RunFrames(1);
  storehouse.OnPointerClick({});
  storehouse.OnPointerClick({});
  // With a second listener, the single press below would raise the level twice, from 1 to 3.
  EXPECT_EQ(Testing::Widget(storehouse).UpgradeButtonListenerCount(), 1u);
  Testing::Widget(storehouse).PressUpgradeButton();
  EXPECT_EQ(storehouse.CurrentLevel(), 2);
  // The press removes its own listener, so the next tap starts from none.
  EXPECT_EQ(Testing::Widget(storehouse).UpgradeButtonListenerCount(), 0u);
}

TEST(StorehouseCell, InjectionHidesItsStagesAndEachShowsWhenItsOwnNeighbourDigs) {
  // Declared before the level, so it also catches errors logged while the level is built and
  // composed.
  LogCapture log;
  CellLevel level;
  StorehouseCell& storehouse = level.AddStorehouse({0, 1});
  Game::WorkCells::WorkingCell& above = level.AddWorkingCell({0, 2});
  Game::WorkCells::WorkingCell& right = level.AddWorkingCell({1, 1});
  auto& elevator = storehouse.ElevatorState().GetGameObject();
  auto& bridge = storehouse.RightBridgeState().GetGameObject();
  // Checked before Compose; otherwise finding the stages hidden afterwards would not prove that
  // injection hid them.
  ASSERT_TRUE(elevator.ActiveSelf() && bridge.ActiveSelf()) << "the scene shows both";
  level.Compose();
  EXPECT_FALSE(elevator.ActiveSelf());
  EXPECT_FALSE(bridge.ActiveSelf());
  // Frames alone must not bring a stage back while neither neighbour has a worker.
  level.RunFrames(3);
  EXPECT_FALSE(elevator.ActiveSelf());
  EXPECT_FALSE(bridge.ActiveSelf());

  // The right neighbour brings up the bridge only; the elevator waits for the cell above, which
  // gets its worker further down.
  ASSERT_TRUE(right.TryPlaceWorker(level.AddWorker()));
  level.RunFrames(2);
  EXPECT_TRUE(bridge.ActiveSelf());
  EXPECT_TRUE(storehouse.RightBridgeState().IsCompleted());
  EXPECT_FALSE(elevator.ActiveSelf());

  ASSERT_TRUE(above.TryPlaceWorker(level.AddWorker()));
  level.RunFrames(2);
  EXPECT_TRUE(elevator.ActiveSelf());
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

TEST(StorehouseCell, CreatesTheManagerThroughTheContainerAtItsCollectPointUnderTheLevel) {
  ManagedStorehouse setup;
  EXPECT_EQ(setup.storehouse->ManagerUnit(), nullptr) << "created on the first update";
  setup.level.RunFrames(1);

  ManagerUnit* manager = setup.storehouse->ManagerUnit();
  ASSERT_NE(manager, nullptr);
  const glm::vec3 collectPoint = setup.storehouse->GetGameObject().FindChild("CollectPoint")->GetTransform().Position();
  EXPECT_EQ(manager->GetTransform().Position(), collectPoint);
  // The identity rotation (glm takes w first). The template is turned about Y, so this shows that
  // the new manager does not keep the template's rotation.
  EXPECT_EQ(manager->GetTransform().Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_EQ(manager->GetGameObject().Parent(), &setup.level.Root());
  EXPECT_EQ(manager->CurrentLevel(), 1);
}

// The two tops differ, 3 for the storehouse and 2 for the manager. The first press takes both to
// 2; the second takes the storehouse to 3 and leaves the manager at 2.
TEST(StorehouseCell, UpgradesRaiseTheManagerUntilItsOwnHighestLevelWhileTheStorehouseGoesOn) {
  ManagedStorehouse setup;
  setup.level.RunFrames(2);
  // Taken only after the frames, since ManagerUnit() is null until the first update.
  ManagerUnit& manager = *setup.storehouse->ManagerUnit();
  ASSERT_TRUE(TapAndPress(*setup.storehouse));
  EXPECT_EQ(setup.storehouse->CurrentLevel(), 2);
  EXPECT_EQ(manager.CurrentLevel(), 2);
  ASSERT_TRUE(TapAndPress(*setup.storehouse));
  EXPECT_EQ(setup.storehouse->CurrentLevel(), 3);
  EXPECT_EQ(ShownModels(*setup.storehouse), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(manager.CurrentLevel(), 2);
}

TEST(StorehouseCell, WithoutAManagerTemplateThereIsNoManager) {
  CellLevel level;
  StorehouseCell& storehouse = level.AddStorehouse({0, 1});
  // Counted before Compose, so an object added under the root by composing or by the first update
  // would change the number.
  const std::size_t objectsUnderLevel = level.Root().ChildCount();
  level.Compose();
  level.RunFrames(1);
  EXPECT_EQ(storehouse.ManagerUnit(), nullptr);
  EXPECT_EQ(level.Root().ChildCount(), objectsUnderLevel);
  EXPECT_EQ(storehouse.CurrentLevel(), 1);
}

}  // namespace
}  // namespace Orvane::Testing
