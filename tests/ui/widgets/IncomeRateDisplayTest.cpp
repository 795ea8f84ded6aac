/*
 * Drives the income text of the real game screen through gold changes and simulated frames. The
 * fixture joins a gold storage to a switched-in screen; each check then changes the storage, runs
 * frames and reads the label back. The display writes during a frame, so a change needs at least
 * one frame before the text is read.
 */
#include "ui/widgets/IncomeRateDisplay.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/text/NumberConvention.h"
#include "engine/ui/UiText.h"
#include "game/resources_system/ResourcesStorage.h"
#include "support/LevelFixture.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens_system/ScreenSwitcher.h"

namespace Orvane::UI::Widgets {
namespace {

using Engine::GameObject;
using Game::ResourcesSystem::ResourcesStorage;

constexpr float FRAME = 1.0f / 60.0f;

// The game screen as the game start shows it, over a storage that starts with 1,000 gold.
class IncomeRateDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Text::NumberConvention::SetCurrent(Engine::Text::NumberConvention::Invariant());
    storage = &scene.CreateObject("Gold").AddComponent<ResourcesStorage>();
    // Added before the screen exists, so the display must not count it as income.
    storage->AddGold(1000);
    GameObject& canvas = scene.Instantiate(screens.Copy("screens_canvas", "Screens"));
    GameObject& holder = scene.CreateObject("ScreenSwitcher");
    // Inactive while its settings are filled in, so the switcher has its root and prefab before it
    // is activated.
    holder.SetActive(false);
    auto& switcher = holder.AddComponent<ScreensSystem::ScreenSwitcher>();
    switcher.settings.screensRoot = &canvas.GetTransform();
    switcher.settings.screenPrefabs = {Engine::Handle<ScreensSystem::BaseScreen<>>(
        screens.Copy("game_screen", "GameScreen").GetComponent<Screens::GameScreen>())};
    holder.SetActive(true);
    switcher.ShowGameScreen(*storage);
    root = &switcher.FindActiveScreen<Screens::GameScreen>()->GetGameObject();
    Seconds(FRAME);
  }
  std::string Shown() { return root->FindChild("GoldPanel/RateText")->GetComponent<Engine::UI::UiText>()->Text(); }
  void Seconds(float seconds) {
    // Stopping half a frame early absorbs rounding in the summed floats: one second runs 60
    // frames, and FRAME itself exactly one.
    for (float passed = 0.0f; passed < seconds - FRAME / 2; passed += FRAME) scene.RunFrame(FRAME);
  }

  Testing::LevelFixture screens{"tests/levels/screens"};
  // Must stay above scene, which is bound from it during construction.
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  ResourcesStorage* storage = nullptr;
  GameObject* root = nullptr;
};

TEST_F(IncomeRateDisplayTest, ShowsTheGoldEarnedOverTheLastThirtySecondsPerSecond) {
  EXPECT_EQ(Shown(), "+0/s") << "the starting balance is no income";
  for (int second = 0; second < 30; ++second) {
    storage->AddGold(2);
    Seconds(1.0f);
  }
  EXPECT_EQ(Shown(), "+2/s");
  storage->RemoveGold(500);
  Seconds(FRAME);
  EXPECT_EQ(Shown(), "+2/s") << "spending is no loss of income";
  storage->AddGold(9);
  Seconds(FRAME);
  EXPECT_EQ(Shown(), "+2/s") << "its second is under way";
  // Closes the second holding the 9: 60 - 2 + 9 = 67, and 67 / 30 = 2.23 is written with one
  // decimal.
  Seconds(1.0f);
  EXPECT_EQ(Shown(), "+2.2/s") << "the 9 counts as the first 2 leaves: 67 over 30";
  Seconds(31.0f);
  EXPECT_EQ(Shown(), "+0/s") << "nothing earned for thirty seconds";
}

}  // namespace
}  // namespace Orvane::UI::Widgets
