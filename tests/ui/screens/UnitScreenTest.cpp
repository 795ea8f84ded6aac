/*
 * Checks the unit screen's level, rank, slider and parameter texts, and what it reports to its
 * unit on closing. Open shows the screen through a ScreenSwitcher with a callback that appends
 * each close result to closedWith, so tests can check both the value and the number of reports.
 * The level belongs to the open screen, while the record with the callback can be replaced under
 * it. Settings and extra components go on the template before Open, since the screen shown is made
 * from it.
 */
#include "ui/screens/UnitScreen.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "support/LevelFixture.h"
#include "engine/core/Time.h"
#include "engine/text/NumberConvention.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "ui/screens/ScreenAnimator.h"
#include "ui/screens_system/ScreenSwitcher.h"

namespace Orvane::UI::Screens {
namespace {

using Engine::GameObject;
using ScreensSystem::BaseScreen;
using ScreensSystem::ScreenSwitcher;

constexpr float FRAME = 1.0f / 60.0f;

class UnitScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The parameter texts are expected with grouping commas, such as "+3,417", whatever convention
    // was current before.
    Engine::Text::NumberConvention::SetCurrent(Engine::Text::NumberConvention::Invariant());
    unitTemplate = &screens.Copy("unit_screen", "UnitScreen");
    GameObject& canvas = scene.Instantiate(screens.Copy("screens_canvas", "Screens"));
    GameObject& holder = scene.CreateObject("ScreenSwitcher");
    // Activated only after the settings are filled in, so the switcher does not wake with an empty
    // prefab list.
    holder.SetActive(false);
    switcher = &holder.AddComponent<ScreenSwitcher>();
    switcher->settings.screensRoot = &canvas.GetTransform();
    switcher->settings.screenPrefabs = {Engine::Handle<BaseScreen<>>(unitTemplate->GetComponent<UnitScreen>())};
    holder.SetActive(true);
  }

  // Opens the screen as a tapped unit does and lets it compute on its first update.
  UnitScreen& Open(bool isManager = false) {
    // The callback captures this fixture, and every record opened in a test writes to the same
    // vector.
    switcher->ShowScreen<UnitScreen>(
        UnitScreenData([this](bool upgraded) { closedWith.push_back(upgraded); }, isManager));
    scene.RunFrame(FRAME);
    return *switcher->FindActiveScreen<UnitScreen>();
  }
  std::string TextOf(UnitScreen& screen, const char* path) {
    return screen.GetGameObject().FindChild(path)->GetComponent<Engine::UI::UiText>()->Text();
  }
  float SliderOf(UnitScreen& screen) {
    return screen.GetGameObject().FindChild("Body/LevelSlider")->GetComponent<Engine::UI::UiSlider>()->Value();
  }
  void Click(UnitScreen& screen, const char* path) {
    screen.GetGameObject().FindChild(path)->GetComponent<Engine::UI::UiButton>()->OnClick.Raise();
  }

  Testing::LevelFixture screens{"tests/levels/screens"};

  Engine::World world;

  Engine::Scene& scene = world.GetScene();
  GameObject* unitTemplate = nullptr;
  ScreenSwitcher* switcher = nullptr;
  // Gets one entry for each close report, true when the screen says it was upgraded.
  std::vector<bool> closedWith;
};

TEST_F(UnitScreenTest, ANewScreenShowsLevelSevenOfTenRankThreeAndTheSliderAtThreeQuarters) {
  UnitScreen& screen = Open();
  EXPECT_EQ(TextOf(screen, "Body/LevelText"), "7/10");
  EXPECT_EQ(TextOf(screen, "Body/RangText"), "3");
  EXPECT_FLOAT_EQ(SliderOf(screen), 0.75f);
  // 1.5^7 * 10 = 170.859375: times 20, 5 and 50, rounded.
  EXPECT_EQ(TextOf(screen, "Body/ValueParam1Text"), "+3,417");
  EXPECT_EQ(TextOf(screen, "Body/ValueParam2Text"), "+854");
  // 170.859375 * 50 = 8542.97, so this value shows rounding to the nearest; cutting off the
  // fraction would give 8,542.
  EXPECT_EQ(TextOf(screen, "Body/ValueParam3Text"), "+8,543");
}

TEST_F(UnitScreenTest, ThreeUpgradesReachLevelTenOfTwentyRankFourAndTheSliderNearlyEmpty) {
  UnitScreen& screen = Open();
  // Three presses take level 7 to 10. No frame runs before the checks, so each press has to
  // refresh the texts and the slider itself.
  for (int i = 0; i < 3; ++i) Click(screen, "Body/UpgradeButton");
  EXPECT_EQ(screen.Level(), 10);
  EXPECT_EQ(TextOf(screen, "Body/LevelText"), "10/20");
  EXPECT_EQ(TextOf(screen, "Body/RangText"), "4");
  // Reaching 10 raises the limit to 20 and restarts the slider. Here and at level 7 the value
  // equals the level's last digit over ten plus 0.05: 0 + 0.05 here, 0.7 + 0.05 there.
  EXPECT_FLOAT_EQ(SliderOf(screen), 0.05f);
}

TEST_F(UnitScreenTest, ClosingTellsTheUnitWhetherItWasUpgradedAndDestroysTheScreen) {
  struct Case {
    int upgrades;
    bool expected;
  };
  // The case with four upgrades shows that the report is a single flag and not one entry for each
  // upgrade.
  for (const Case c : {Case{0, false}, Case{1, true}, Case{4, true}}) {
    SCOPED_TRACE(c.upgrades);
    // The cases share the vector, so entries from the previous round would spoil the comparison
    // below.
    closedWith.clear();
    UnitScreen& screen = Open();
    // The handle becomes false when its object is destroyed, which the plain reference cannot
    // show. After the frame that follows closing, only the handle may be looked at.
    Engine::Handle<UnitScreen> handle(&screen);
    for (int i = 0; i < c.upgrades; ++i) Click(screen, "Body/UpgradeButton");
    Click(screen, "Body/CloseButton");
    scene.RunFrame(FRAME);
    EXPECT_EQ(closedWith, std::vector<bool>{c.expected});
    EXPECT_FALSE(handle);
    EXPECT_EQ(switcher->FindActiveScreen<UnitScreen>(), nullptr);
  }
}

TEST_F(UnitScreenTest, ASecondTapWhileOpenHandsTheNewRecordAndClearsTheFlagButKeepsTheLevel) {
  UnitScreen& screen = Open(false);
  Click(screen, "Body/UpgradeButton");
  // ShowScreen finds the screen already showing and only replaces its record, so the same object
  // comes back, with its level at 8.
  UnitScreen& again = Open(true);
  EXPECT_EQ(&again, &screen);
  EXPECT_EQ(screen.Level(), 8);
  EXPECT_FALSE(screen.WasUpgradedAfterDataIsSet());
  EXPECT_TRUE(screen.ScreenData()->IsManagerUnit());
  Click(screen, "Body/CloseButton");
  // The upgrade happened under the first record, so the second one hears false. Both callbacks
  // write to this vector, so the single entry also proves that replacing a record does not call
  // the old one.
  EXPECT_EQ(closedWith, std::vector<bool>{false});
}

TEST_F(UnitScreenTest, TheUpgradeFiresTheAnimatorsUpgradeTriggerWhenTheScreenHasOne) {
  // Added to the template, so the screen made from it has an animator too. The test then looks the
  // component up on the open screen, not on the template.
  unitTemplate->AddComponent<ScreenAnimator>();
  UnitScreen& screen = Open();
  auto* animator = screen.GetComponent<ScreenAnimator>();
  ASSERT_NE(animator, nullptr);
  Click(screen, "Body/UpgradeButton");
  EXPECT_TRUE(animator->Animator().IsTriggerSet(Engine::Animator::UPGRADE));
}

TEST_F(UnitScreenTest, ParameterValuesFollowBaseValueAndGrowthFactor) {
  // With base 1 and factor 2, a is 2^level: 128 at level 7, 256 after one upgrade.
  UnitScreen::Settings& growth = unitTemplate->GetComponent<UnitScreen>()->settings;
  growth.baseValue = 1;
  growth.upgradePow = 2.0f;
  UnitScreen& screen = Open();
  // The factors are 20, 5 and 50 as with the default settings: 128 * 20 = 2560, 128 * 5 = 640 and
  // 128 * 50 = 6400. One upgrade doubles all three.
  EXPECT_EQ(TextOf(screen, "Body/ValueParam1Text"), "+2,560");
  EXPECT_EQ(TextOf(screen, "Body/ValueParam2Text"), "+640");
  EXPECT_EQ(TextOf(screen, "Body/ValueParam3Text"), "+6,400");
  Click(screen, "Body/UpgradeButton");
  EXPECT_EQ(TextOf(screen, "Body/ValueParam1Text"), "+5,120");
  EXPECT_EQ(TextOf(screen, "Body/ValueParam2Text"), "+1,280");
  EXPECT_EQ(TextOf(screen, "Body/ValueParam3Text"), "+12,800");
}

}  // namespace
}  // namespace Orvane::UI::Screens
