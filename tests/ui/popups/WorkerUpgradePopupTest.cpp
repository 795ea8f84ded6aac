/*
 * Opens the worker upgrade popup through a real ScreenSwitcher and checks its price, its parameter
 * rows, buying, refusal and reopening. Tests change the settings on the popup template before they
 * call Open, because the popup on screen is made from that template. The gold lives in a
 * ResourcesStorage outside the popup, so it outlasts closing, while the number of upgrades belongs
 * to the open popup. Presses raise the button's event directly, and results are read back from
 * child objects found by path.
 */
#include "ui/popups/WorkerUpgradePopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "support/LevelFixture.h"
#include "engine/core/Time.h"
#include "engine/text/NumberConvention.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/resources_system/ResourcesStorage.h"
#include "ui/popups/WorkerUpgradePopupOpener.h"
#include "ui/screens_system/ScreenSwitcher.h"

namespace Orvane::UI::Popups {
namespace {

using Engine::AnimationCurve;
using Engine::GameObject;
using Game::ResourcesSystem::ResourcesStorage;
using ScreensSystem::BaseScreen;
using ScreensSystem::ScreenSwitcher;

constexpr float FRAME = 1.0f / 60.0f;

// The template's colours: "#7CD67C" for a change of zero or more, "#E86A5B" for a fall.
class WorkerUpgradePopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The expected texts contain a grouping comma and a decimal point, as in "1,234" and "1.5", so
    // the convention is fixed before anything is formatted.
    Engine::Text::NumberConvention::SetCurrent(Engine::Text::NumberConvention::Invariant());
    popupTemplate = &screens.Copy("worker_upgrade_popup", "WorkerUpgradePopup");
    storage = &scene.CreateObject("Gold").AddComponent<ResourcesStorage>();
    GameObject& canvas = scene.Instantiate(screens.Copy("screens_canvas", "Screens"));
    GameObject& holder = scene.CreateObject("ScreenSwitcher");
    // The holder is inactive while the switcher is added and configured, so the switcher wakes at
    // SetActive(true) with its root and prefab list already filled in.
    holder.SetActive(false);
    switcher = &holder.AddComponent<ScreenSwitcher>();
    switcher->settings.screensRoot = &canvas.GetTransform();
    switcher->settings.screenPrefabs = {Engine::Handle<BaseScreen<>>(Template())};
    holder.SetActive(true);
  }
  WorkerUpgradePopup* Template() { return popupTemplate->GetComponent<WorkerUpgradePopup>(); }
  // Runs one frame after showing, so the popup has had its first update before a test reads it.
  // The lookup is dereferenced unchecked, which relies on the template being in the prefab list.
  WorkerUpgradePopup& Open() {
    switcher->ShowScreen<WorkerUpgradePopup>(WorkerUpgradePopupData(storage));
    scene.RunFrame(FRAME);
    return *switcher->FindActiveScreen<WorkerUpgradePopup>();
  }
  static std::string TextAt(WorkerUpgradePopup& popup, const char* path) {
    return popup.GetGameObject().FindChild(path)->GetComponent<Engine::UI::UiText>()->Text();
  }
  // Raises the event without a pointer position or a layout, so a press reaches the popup even
  // while the disabled overlay is shown. The refusal test depends on that.
  static void Click(WorkerUpgradePopup& popup, const char* path) {
    popup.GetGameObject().FindChild(path)->GetComponent<Engine::UI::UiButton>()->OnClick.Raise();
  }
  static bool OverlayShown(WorkerUpgradePopup& popup) {
    return popup.GetGameObject().FindChild("Body/UpgradeButton/DisabledOverlay")->ActiveSelf();
  }
  static glm::vec3 ButtonScale(WorkerUpgradePopup& popup) {
    return popup.GetGameObject().FindChild("Body/UpgradeButton")->GetTransform().LocalScale();
  }

  // Declared before world and therefore destroyed after it, so the fixture the templates were
  // taken from outlasts the scene.
  Testing::LevelFixture screens{"tests/levels/screens"};

  Engine::World world;

  // Initialised from world, so it has to stay declared below it.
  Engine::Scene& scene = world.GetScene();
  GameObject* popupTemplate = nullptr;
  ResourcesStorage* storage = nullptr;
  ScreenSwitcher* switcher = nullptr;
};

TEST_F(WorkerUpgradePopupTest, ThePriceIsTheCostCurveRoundedToTheNearestWithTiesToEven) {
  struct Case {
    float curveValue;
    int price;
    std::string text;
  };
  // 2.5 and 3.5 are both ties and go to the even neighbours 2 and 4; rounding halves up would give
  // 3 for the first. 1234.4 is an ordinary case that also shows the grouping comma.
  for (const Case& c : {Case{2.5f, 2, "2"}, Case{3.5f, 4, "4"}, Case{1234.4f, 1234, "1,234"}}) {
    SCOPED_TRACE(c.curveValue);
    Template()->settings.upgradesCostCurve = AnimationCurve::Constant(c.curveValue);
    WorkerUpgradePopup& popup = Open();
    EXPECT_EQ(popup.CurrentUpgradeCost(), c.price);
    EXPECT_EQ(TextAt(popup, "Body/UpgradeButton/CostText"), c.text);
    // The old popup must go before the next round. Otherwise ShowScreen would only hand new data
    // to the popup already showing, which was made with the previous curve.
    switcher->HideScreen<WorkerUpgradePopup>();
    scene.RunFrame(FRAME);
  }
}

TEST_F(WorkerUpgradePopupTest, EachRowShowsItsValueAndTheNextChangeColouredByItsSign) {
  struct Case {
    AnimationCurve curve;
    std::string text;
  };
  // The first number is the curve at 0 and the second is the curve at 1 minus the curve at 0, each
  // to at most two decimals. The colour follows the change before rounding: 1.999 - 2 = -0.001
  // prints as "+0" but keeps the colour of a fall.
  const Case cases[] = {
      {AnimationCurve::Linear(0.0f, 3.0f, 1.0f, 2.5f), "3 <color=#E86A5B>-.5"},
      {AnimationCurve::Constant(3.0f), "3 <color=#7CD67C>+0"},
      {AnimationCurve::Linear(0.0f, 1.5f, 1.0f, 2.75f), "1.5 <color=#7CD67C>+1.25"},
      {AnimationCurve::Linear(0.0f, 0.333f, 1.0f, -1.167f), "0.33 <color=#E86A5B>-1.5"},
      {AnimationCurve::Linear(0.0f, 2.0f, 1.0f, 1.999f), "2 <color=#E86A5B>+0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Template()->settings.paramsList.at(0).paramValueCurve = c.curve;
    WorkerUpgradePopup& popup = Open();
    EXPECT_EQ(TextAt(popup, "Body/Param1Value"), c.text);
    switcher->HideScreen<WorkerUpgradePopup>();
    scene.RunFrame(FRAME);
  }
}

TEST_F(WorkerUpgradePopupTest, GoldExactlyEqualToThePriceBuysTheUpgradeAndLeavesNothing) {
  Template()->settings.upgradesCostCurve = AnimationCurve::Linear(0.0f, 100.0f, 1.0f, 150.0f);
  // The curve gives 1 at 0, 1.5 at 1 and 2 at 2, so after one upgrade the row reads 1.5 with a
  // further change of +0.5.
  Template()->settings.paramsList.at(0).paramValueCurve = AnimationCurve::Linear(0.0f, 1.0f, 2.0f, 2.0f);
  storage->AddGold(100);
  WorkerUpgradePopup& popup = Open();
  EXPECT_FALSE(OverlayShown(popup));

  Click(popup, "Body/UpgradeButton");

  EXPECT_EQ(storage->GetGoldValue(), 0);
  EXPECT_EQ(popup.UpgradesCount(), 1);
  EXPECT_EQ(popup.CurrentUpgradeCost(), 150);
  EXPECT_EQ(TextAt(popup, "Body/UpgradeButton/CostText"), "150");
  EXPECT_EQ(TextAt(popup, "Body/Param1Value"), "1.5 <color=#7CD67C>+0.5");
  // The purchase took the gold to 0 and the price to 150, so the overlay comes back within the
  // same press, before another frame runs.
  EXPECT_TRUE(OverlayShown(popup));
  // The punch is an animation, so the scale is compared only after a frame has moved it.
  scene.RunFrame(FRAME);
  EXPECT_NE(ButtonScale(popup), glm::vec3(1.0f));  // the success punch
}

TEST_F(WorkerUpgradePopupTest, APressWithoutEnoughGoldBuysNothingAndOnlyPunches) {
  Template()->settings.upgradesCostCurve = AnimationCurve::Constant(100.0f);
  storage->AddGold(99);
  WorkerUpgradePopup& popup = Open();
  EXPECT_TRUE(OverlayShown(popup));

  Click(popup, "Body/UpgradeButton");
  scene.RunFrame(FRAME);

  EXPECT_EQ(storage->GetGoldValue(), 99);
  EXPECT_EQ(popup.UpgradesCount(), 0);
  EXPECT_NE(ButtonScale(popup), glm::vec3(1.0f));  // the refusal punch
  // The 100th coin clears the overlay with no frame in between, so the open popup has to react to
  // the storage's change itself and not wait for an update.
  storage->AddGold(1);
  EXPECT_FALSE(OverlayShown(popup));
}

TEST_F(WorkerUpgradePopupTest, ClosingAndReopeningStartsThePriceFromTheCurvesValueAtZeroAgain) {
  // The price is 10 + 10 * upgrades: 10 at first and 20 after one purchase. Only the first 10 is
  // ever paid, which leaves 990 of the 1000 gold.
  Template()->settings.upgradesCostCurve = AnimationCurve::Linear(0.0f, 10.0f, 10.0f, 110.0f);
  storage->AddGold(1000);
  WorkerUpgradePopup& first = Open();
  Click(first, "Body/UpgradeButton");
  EXPECT_EQ(first.CurrentUpgradeCost(), 20);
  Click(first, "Body/CloseButton");
  // Closing destroys the popup by the end of this frame, so the reference first must not be used
  // below.
  scene.RunFrame(FRAME);
  EXPECT_EQ(switcher->FindActiveScreen<WorkerUpgradePopup>(), nullptr);

  WorkerUpgradePopup& second = Open();
  EXPECT_EQ(second.UpgradesCount(), 0);
  EXPECT_EQ(second.CurrentUpgradeCost(), 10);
  EXPECT_EQ(storage->GetGoldValue(), 990);
}

TEST_F(WorkerUpgradePopupTest, TheEditorButtonOpensThePopupWithTheGoldStorageAndThePlainGameNever) {
  GameObject& helper = scene.CreateObject("Editor");
  auto& opener = helper.AddComponent<WorkerUpgradePopupOpener>();
  opener.Init(switcher, storage);
  // The editor flag is global to the process, so its old value is kept for the tests that run
  // later.
  const bool wasEditor = Engine::Application::IsEditor();

  Engine::Application::SetEditor(false);
  opener.OpenWorkerUpgradePopup();
  EXPECT_EQ(switcher->FindActiveScreen<WorkerUpgradePopup>(), nullptr);

  Engine::Application::SetEditor(true);
  opener.OpenWorkerUpgradePopup();
  // Restored before the ASSERT, which would leave the test at once on failure and skip anything
  // after it.
  Engine::Application::SetEditor(wasEditor);
  ASSERT_NE(switcher->FindActiveScreen<WorkerUpgradePopup>(), nullptr);
  EXPECT_TRUE(switcher->FindActiveScreen<WorkerUpgradePopup>()->IsShowing());
}

}  // namespace
}  // namespace Orvane::UI::Popups
