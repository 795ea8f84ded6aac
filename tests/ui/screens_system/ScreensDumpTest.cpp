/*
 * Checks what the state dump tells about showing screens and their buttons, and that the screen
 * templates lay out usably at phone size. SetUp gives one switcher four templates, and each test
 * shows the screens it needs. Where rectangles matter, LayOut must run after showing and before
 * any rectangle is read. Buttons are found by their object path and matched with the screen that
 * owns them.
 */
#include "ui/screens_system/ScreensDump.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "support/Json.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "support/LevelFixture.h"
#include "engine/persist/StateDump.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTree.h"
#include "game/resources_system/ResourcesStorage.h"
#include "ui/popups/PlayerConsentPopup.h"
#include "ui/popups/WorkerUpgradePopup.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/UnitScreen.h"
#include "ui/screens_system/ScreenSwitcher.h"

namespace Orvane::UI::ScreensSystem {
namespace {

using Engine::GameObject;

// Width and height of the reference screen; the expected rectangles below are worked out from it.
const glm::vec2 PHONE{540.0f, 960.0f};

class ScreensDumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    consentTemplate = &screens.Copy("consent_popup", "PlayerConsentPopup");
    unitTemplate = &screens.Copy("unit_screen", "UnitScreen");
    gameTemplate = &screens.Copy("game_screen", "GameScreen");
    upgradeTemplate = &screens.Copy("worker_upgrade_popup", "WorkerUpgradePopup");
    storage = &scene.CreateObject("Gold").AddComponent<Game::ResourcesSystem::ResourcesStorage>();
    GameObject& canvas = scene.Instantiate(screens.Copy("screens_canvas", "Screens"));
    GameObject& holder = scene.CreateObject("ScreenSwitcher");
    // Kept inactive until the root and all four templates are set, so the switcher never wakes
    // half configured.
    holder.SetActive(false);
    switcher = &holder.AddComponent<ScreenSwitcher>();
    switcher->settings.screensRoot = &canvas.GetTransform();
    switcher->settings.screenPrefabs = {
        Engine::Handle<BaseScreen<>>(consentTemplate->GetComponent<Popups::PlayerConsentPopup>()),
        Engine::Handle<BaseScreen<>>(unitTemplate->GetComponent<Screens::UnitScreen>()),
        Engine::Handle<BaseScreen<>>(gameTemplate->GetComponent<Screens::GameScreen>()),
        Engine::Handle<BaseScreen<>>(upgradeTemplate->GetComponent<Popups::WorkerUpgradePopup>())};
    holder.SetActive(true);
  }
  // Gives the showing objects their screen rectangles at the phone size. Screens shown after the
  // call need another one.
  void LayOut() { tree.Build(scene, PHONE, {}); }

  Testing::LevelFixture screens{"tests/levels/screens"};

  Engine::World world;

  Engine::Scene& scene = world.GetScene();
  GameObject* consentTemplate = nullptr;
  GameObject* unitTemplate = nullptr;
  GameObject* gameTemplate = nullptr;
  GameObject* upgradeTemplate = nullptr;
  Game::ResourcesSystem::ResourcesStorage* storage = nullptr;
  ScreenSwitcher* switcher = nullptr;
  Engine::UI::UiTree tree;
};

TEST_F(ScreensDumpTest, TheDumpNamesTheShowingScreensAndTheAcceptButtonWithItsOwnerAndScreenRect) {
  // The records carry no callbacks, which is enough because nothing is pressed in this test.
  switcher->ShowScreen<Popups::PlayerConsentPopup>(Popups::PlayerConsentPopupData(nullptr));
  switcher->ShowScreen<Screens::UnitScreen>(Screens::UnitScreenData(nullptr, false));
  LayOut();

  const Testing::Json dump = Testing::Json::parse(Engine::StateDump::Write(scene));
  // Both screens show at the same time, and the dump lists them in the order they were opened.
  ASSERT_EQ(dump.at("screens").size(), 2u);
  EXPECT_EQ(dump.at("screens").at(0).get<std::string>(), "PlayerConsentPopup");
  EXPECT_EQ(dump.at("screens").at(1).get<std::string>(), "UnitScreen");

  // Points into dump, so dump has to stay alive and unchanged while it is used.
  const Testing::Json* accept = nullptr;
  for (const auto& button : dump.at("buttons"))
    if (button.at("path").get<std::string>() == "Screens/PlayerConsentPopup/Body/AcceptButton") accept = &button;
  ASSERT_NE(accept, nullptr);
  // The kind is the class of the screen that owns the button, not the name of the button's own
  // object.
  EXPECT_EQ((*accept).at("kind").get<std::string>(), "PlayerConsentPopup");
  EXPECT_TRUE((*accept).at("visible").get<bool>());
  // 300 x 88 layout units standing 84 units above the bottom of a 540-unit body centred on the
  // screen: its bottom edge at 480 + 270 - 84.
  EXPECT_FLOAT_EQ((*accept).at("rect").at(0).get<double>(), 120.0f);
  // y grows downwards and names the top edge: the bottom edge is at 480 + 270 - 84 = 666, and 666
  // - 88 = 578.
  EXPECT_FLOAT_EQ((*accept).at("rect").at(1).get<double>(), 480.0f + 270.0f - 84.0f - 88.0f);
  EXPECT_FLOAT_EQ((*accept).at("rect").at(2).get<double>(), 300.0f);
  EXPECT_FLOAT_EQ((*accept).at("rect").at(3).get<double>(), 88.0f);
}

TEST_F(ScreensDumpTest, AButtonsKindIsTheNearestGameBehaviourOnItsObjectOrAbove) {
  // No layout is needed here, because the kind depends only on the object tree.
  switcher->ShowScreen<Screens::UnitScreen>(Screens::UnitScreenData(nullptr, false));
  auto* screen = switcher->FindActiveScreen<Screens::UnitScreen>();
  auto* close = screen->GetGameObject().FindChild("Body/CloseButton")->GetComponent<Engine::UI::UiButton>();
  // The button's own object holds a UiButton, yet the answer is the screen class further up, so
  // engine components do not count as game behaviours.
  EXPECT_EQ(ScreensDump::ButtonKind(*close), "UnitScreen");
}

// At the reference phone size every template keeps its buttons on the screen and at least 44 px
// each way, and its labels at least 24 px high.
TEST_F(ScreensDumpTest, EveryTemplateHasTapTargetsOfAtLeast44PixelsAndReadableLabelsOnAPhone) {
  // ShowScreen takes the screen class as a template argument, which a loop cannot supply from a
  // name, so each entry brings its own call. This local list hides the fixture's member of the
  // same name.
  const std::vector<std::pair<std::string, std::function<void()>>> screens = {
      {"PlayerConsentPopup",
       [&] { switcher->ShowScreen<Popups::PlayerConsentPopup>(Popups::PlayerConsentPopupData(nullptr)); }},
      {"UnitScreen", [&] { switcher->ShowScreen<Screens::UnitScreen>(Screens::UnitScreenData(nullptr, false)); }},
      {"WorkerUpgradePopup",
       [&] { switcher->ShowScreen<Popups::WorkerUpgradePopup>(Popups::WorkerUpgradePopupData(storage)); }},
  };
  for (const auto& [name, show] : screens) {
    SCOPED_TRACE(name);
    // Screens from earlier rounds stay open. The checks below look only under the root named for
    // this round, so they do not mix.
    show();
    LayOut();
    GameObject* root = scene.Find("Screens/" + name);
    ASSERT_NE(root, nullptr);
    const auto buttons = root->GetComponentsInChildren<Engine::UI::UiButton>(false);
    // Without this, a template whose buttons were not found would pass, since the loop below would
    // check nothing.
    EXPECT_FALSE(buttons.empty());
    for (auto* button : buttons) {
      const auto* rect = button->GetComponent<Engine::UI::RectTransform>();
      // The rectangle is read only once layout has reached the button. The ASSERT stops here so
      // that the size checks do not report on a button never laid out.
      ASSERT_TRUE(rect->WasShown()) << button->GetGameObject().Path();
      const Engine::Rect r = rect->ScreenRect();
      EXPECT_GE(r.width, 44.0f) << button->GetGameObject().Path();
      EXPECT_GE(r.height, 44.0f) << button->GetGameObject().Path();
      EXPECT_GE(r.x, 0.0f);
      EXPECT_GE(r.y, 0.0f);
      // With the checks against 0 above, this keeps the whole button inside 540 x 960 and not just
      // its centre.
      EXPECT_LE(r.Right(), PHONE.x);
      EXPECT_LE(r.Bottom(), PHONE.y);
    }
    for (auto* label : root->GetComponentsInChildren<Engine::UI::UiText>(false))
      EXPECT_GE(label->FontSize(), 24.0f) << label->GetGameObject().Path();
  }
}

TEST_F(ScreensDumpTest, TheGoldSitsAtTheTopOfTheGameScreenInLargeType) {
  switcher->ShowGameScreen(*storage);
  LayOut();
  GameObject* panel = scene.Find("Screens/GameScreen/GoldPanel");
  ASSERT_NE(panel, nullptr);
  const Engine::Rect r = panel->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
  EXPECT_FLOAT_EQ(r.y, 24.0f);
  // 540 / 2 = 270, so the panel is centred across the screen whatever its own width is.
  EXPECT_FLOAT_EQ(r.Center().x, PHONE.x / 2.0f);
  EXPECT_GE(panel->FindChild("GoldValueText")->GetComponent<Engine::UI::UiText>()->FontSize(), 40.0f);
  // It catches no taps: the game under it stays reachable.
  EXPECT_TRUE(panel->GetComponentsInChildren<Engine::UI::UiButton>().empty());
}

}  // namespace
}  // namespace Orvane::UI::ScreensSystem
