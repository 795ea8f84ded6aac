#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Registration.h"
#include "game/Level.h"
#include "game/work_cells/storehouse_cell/StorehouseCell.h"
#include "game/work_cells/working_cells/ElevatorState.h"
#include "game/work_cells/working_cells/RightBridgeState.h"
#include "support/LogCapture.h"
#include "support/game/CellLevel.h"
#include "ui/widgets/StoreHouseCellUi.h"

namespace Orvane::Testing {

// Stands in for the manager unit's template: records that the container injected it.
class InjectionProbe : public Engine::Behaviour {
 public:
  void Init(Game::ResourcesSystem::ResourcesStorage&) { injected = true; }
  bool injected = false;

 protected:
  bool WantsUpdate() const override { return false; }
};

}  // namespace Orvane::Testing

ORVANE_REGISTER_COMPONENT(Orvane::Testing::InjectionProbe, "StorehouseTestInjectionProbe") {}

namespace Orvane::Testing {
namespace {

using Game::WorkCells::StorehouseCell::StorehouseCell;
using Game::WorkCells::StorehouseCell::StorehouseCellBlueprint;

StorehouseCellBlueprint WithLevels(std::vector<std::int32_t> levels) {
  StorehouseCellBlueprint blueprint;
  blueprint.levels = std::move(levels);
  return blueprint;
}

// Which models are showing, in upgradeInfo order.
std::vector<bool> ShownModels(const StorehouseCell& storehouse) {
  std::vector<bool> shown;
  for (const auto& info : storehouse.UpgradeInfo()) shown.push_back(info.model->ActiveSelf());
  return shown;
}

// A tap and, if the button showed, its press.
bool TapAndPress(StorehouseCell& storehouse) {
  storehouse.OnPointerClick();
  if (!storehouse.UiWidget().IsUpgradeButtonShown()) return false;
  storehouse.UiWidget().PressUpgradeButton();
  return true;
}

TEST(StorehouseCell, StartsAtLevelOneAndEachPressedUpgradeRaisesItForFreeUpToTheHighest) {
  CellLevel level;
  StorehouseCell& storehouse = level.AddStorehouse({0, 1}, WithLevels({1, 2, 3}));
  level.Compose();
  level.Gold().AddGold(7);
  level.RunFrames(1);
  EXPECT_EQ(storehouse.CurrentLevel(), 1);
  EXPECT_EQ(ShownModels(storehouse), (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(storehouse.UiWidget().IsUpgradeButtonShown());

  ASSERT_TRUE(TapAndPress(storehouse));
  EXPECT_EQ(storehouse.CurrentLevel(), 2);
  EXPECT_EQ(ShownModels(storehouse), (std::vector<bool>{false, true, false}));
  EXPECT_FALSE(storehouse.UiWidget().IsUpgradeButtonShown());
  ASSERT_TRUE(TapAndPress(storehouse));
  EXPECT_EQ(storehouse.CurrentLevel(), 3);
  EXPECT_EQ(ShownModels(storehouse), (std::vector<bool>{false, false, true}));

  EXPECT_FALSE(TapAndPress(storehouse)) << "no button at the highest level";
  EXPECT_EQ(storehouse.CurrentLevel(), 3);
  EXPECT_EQ(level.Gold().GetGoldValue(), 7);
}

TEST(StorehouseCell, EntriesSharingALevelShowTogetherAndALevelWithoutEntriesShowsNoModel) {
  CellLevel level;
  StorehouseCell& storehouse = level.AddStorehouse({0, 1}, WithLevels({1, 1, 3}));
  level.Compose();
  level.RunFrames(1);
  EXPECT_EQ(ShownModels(storehouse), (std::vector<bool>{true, true, false}));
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
  storehouse.OnPointerClick();
  storehouse.OnPointerClick();
  EXPECT_EQ(storehouse.UiWidget().UpgradeButtonListenerCount(), 1u);
  storehouse.UiWidget().PressUpgradeButton();
  EXPECT_EQ(storehouse.CurrentLevel(), 2);
  EXPECT_EQ(storehouse.UiWidget().UpgradeButtonListenerCount(), 0u);
}

TEST(StorehouseCell, InjectionHidesItsStagesAndEachShowsWhenItsOwnNeighbourDigs) {
  LogCapture log;
  CellLevel level;
  StorehouseCell& storehouse = level.AddStorehouse({0, 1});
  Game::WorkCells::WorkingCell& above = level.AddWorkingCell({0, 2});
  Game::WorkCells::WorkingCell& right = level.AddWorkingCell({1, 1});
  auto& elevator = storehouse.ElevatorState().GetGameObject();
  auto& bridge = storehouse.RightBridgeState().GetGameObject();
  ASSERT_TRUE(elevator.ActiveSelf() && bridge.ActiveSelf()) << "the scene shows both";
  level.Compose();
  EXPECT_FALSE(elevator.ActiveSelf());
  EXPECT_FALSE(bridge.ActiveSelf());
  level.RunFrames(3);
  EXPECT_FALSE(elevator.ActiveSelf());
  EXPECT_FALSE(bridge.ActiveSelf());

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
  auto managerTemplate = std::make_unique<Engine::GameObject>("Manager");
  managerTemplate->GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
  managerTemplate->AddComponent<InjectionProbe>();
  CellLevel level;
  level.Root().AddComponent<Game::Level>();
  StorehouseCellBlueprint blueprint;
  blueprint.managerPrefab = Engine::TemplateRef<>("manager", *managerTemplate);
  StorehouseCell& storehouse = level.AddStorehouse({0, 1}, blueprint);
  level.Compose();
  EXPECT_EQ(storehouse.ManagerUnit(), nullptr) << "created on the first update";
  level.RunFrames(1);

  Engine::GameObject* manager = storehouse.ManagerUnit();
  ASSERT_NE(manager, nullptr);
  const glm::vec3 collectPoint = storehouse.GetGameObject().FindChild("CollectPoint")->GetTransform().Position();
  EXPECT_EQ(manager->GetTransform().Position(), collectPoint);
  EXPECT_EQ(manager->GetTransform().Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_EQ(manager->Parent(), &level.Root());
  EXPECT_TRUE(manager->GetComponent<InjectionProbe>()->injected);
}

TEST(StorehouseCell, WithoutAManagerTemplateThereIsNoManager) {
  CellLevel level;
  StorehouseCell& storehouse = level.AddStorehouse({0, 1});
  const std::size_t objectsUnderLevel = level.Root().ChildCount();
  level.Compose();
  level.RunFrames(1);
  EXPECT_EQ(storehouse.ManagerUnit(), nullptr);
  EXPECT_EQ(level.Root().ChildCount(), objectsUnderLevel);
  EXPECT_EQ(storehouse.CurrentLevel(), 1);
}

}  // namespace
}  // namespace Orvane::Testing
