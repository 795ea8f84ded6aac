#include "ui/widgets/GoldAmountDisplay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "support/LevelFixture.h"
#include "engine/core/Time.h"
#include "engine/text/NumberConvention.h"
#include "engine/ui/UiText.h"
#include "game/resources_system/ResourcesStorage.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens_system/ScreenSwitcher.h"

namespace Orvane::UI::Widgets {
namespace {

using Engine::GameObject;
using Game::ResourcesSystem::ResourcesStorage;
using ScreensSystem::BaseScreen;
using ScreensSystem::ScreenSwitcher;

constexpr float FRAME = 1.0f / 60.0f;

// The game screen as the game start shows it. Its template's add punch lasts 0.4 s and its
// remove punch 0.3 s; the number is rewritten half-way by default.
class GoldAmountDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Text::NumberConvention::SetCurrent(Engine::Text::NumberConvention::Invariant());
    screenTemplate = &screens.Copy("game_screen", "GameScreen");
    storage = &scene.CreateObject("Gold").AddComponent<ResourcesStorage>();
    storage->AddGold(1000);
  }
  void Open(float textUpdatePosition = 0.5f) {
    screenTemplate->GetComponent<GoldAmountDisplay>()->settings.textUpdateAnimationPosition = textUpdatePosition;
    GameObject& canvas = scene.Instantiate(screens.Copy("screens_canvas", "Screens"));
    GameObject& holder = scene.CreateObject("ScreenSwitcher");
    holder.SetActive(false);
    auto& switcher = holder.AddComponent<ScreenSwitcher>();
    switcher.settings.screensRoot = &canvas.GetTransform();
    switcher.settings.screenPrefabs = {
        Engine::Handle<BaseScreen<>>(screenTemplate->GetComponent<Screens::GameScreen>())};
    holder.SetActive(true);
    switcher.ShowGameScreen(*storage);
    root = &switcher.FindActiveScreen<Screens::GameScreen>()->GetGameObject();
    scene.RunFrame(FRAME);
  }
  std::string Shown() { return root->FindChild("GoldPanel/GoldValueText")->GetComponent<Engine::UI::UiText>()->Text(); }
  glm::vec3 PanelScale() { return root->FindChild("GoldPanel")->GetTransform().LocalScale(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.RunFrame(FRAME);
  }

  Testing::LevelFixture screens{"tests/levels/screens"};

  Engine::World world;

  Engine::Scene& scene = world.GetScene();
  GameObject* screenTemplate = nullptr;
  ResourcesStorage* storage = nullptr;
  GameObject* root = nullptr;
};

TEST_F(GoldAmountDisplayTest, TheFirstUpdateWritesTheBalanceGroupedInThousands) {
  Open();
  EXPECT_EQ(Shown(), "1,000");
}

TEST_F(GoldAmountDisplayTest, AGainPunchesAndRewritesTheNumberHalfWayThroughThePunch) {
  Open();
  storage->AddGold(234);
  Frames(3);
  EXPECT_NE(PanelScale(), glm::vec3(1.0f));
  Frames(9);  // 0.2 s of the 0.4 s punch not yet played when the wait last looked
  EXPECT_EQ(Shown(), "1,000");
  Frames(2);
  EXPECT_EQ(Shown(), "1,234");
  Frames(30);
  EXPECT_EQ(PanelScale(), glm::vec3(1.0f));
}

TEST_F(GoldAmountDisplayTest, TheRewriteShowsTheBalanceAtThatMomentNotTheValueThatStartedThePunch) {
  Open();
  storage->AddGold(500);
  Frames(3);
  // A loss completes the gain's punch; the gain's pending rewrite fires at its next check and
  // already shows the balance after the loss.
  storage->RemoveGold(200);
  EXPECT_EQ(Shown(), "1,000");
  EXPECT_EQ(PanelScale(), glm::vec3(1.0f));
  Frames(1);
  EXPECT_EQ(Shown(), "1,300");
  Frames(30);
  EXPECT_EQ(Shown(), "1,300");
  EXPECT_EQ(PanelScale(), glm::vec3(1.0f));
}

TEST_F(GoldAmountDisplayTest, TwoQuickGainsCompleteTheFirstPunchAndTheScaleEndsExactlyWhereItStarted) {
  Open();
  storage->AddGold(1);
  Frames(2);
  storage->AddGold(1);
  Frames(40);
  EXPECT_EQ(Shown(), "1,002");
  EXPECT_EQ(PanelScale(), glm::vec3(1.0f));
}

TEST_F(GoldAmountDisplayTest, AnUnchangedBalanceIsRewrittenAtOnceWithoutAPunch) {
  Open();
  storage->GoldValueChanged.Raise({7, 7});  // the display reads the storage, not the record
  EXPECT_EQ(Shown(), "1,000");
  Frames(1);
  EXPECT_EQ(PanelScale(), glm::vec3(1.0f));
}

TEST_F(GoldAmountDisplayTest, TheUpdatePositionPlacesTheRewriteFromTheStartToTheEndOfThePunch) {
  struct Case {
    float position;
    int framesStillOld;  // frames after the change during which the old number shows
  };
  for (const Case c : {Case{0.0f, 0}, Case{1.0f, 24}}) {
    SCOPED_TRACE(c.position);
    SetUp();
    Open(c.position);
    storage->RemoveGold(1001);
    if (c.framesStillOld == 0) {
      EXPECT_EQ(Shown(), "-1");  // inside the call that starts the punch
      continue;
    }
    Frames(c.framesStillOld - 6);
    EXPECT_EQ(Shown(), "1,000");
    Frames(8);
    EXPECT_EQ(Shown(), "-1");
  }
}

}  // namespace
}  // namespace Orvane::UI::Widgets
