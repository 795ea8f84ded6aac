/*
 * Drives a spawn button against a real spawner level and checks price text, overlay, purchase and
 * punch animations from outside. ButtonLevel wires the button to the spawner, and the tests then
 * alternate gold changes, presses and frames, reading results through the pointers it keeps. The
 * first frame has to run before a press, because the spawner's price reaches the button only then.
 * A separate parameterized test covers the conversion of the delay from seconds to milliseconds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/text/NumberConvention.h"
#include "support/LogCapture.h"
#include "support/game/SpawnerLevel.h"
#include "ui/buttons/SpawnUnitButton.h"

namespace Orvane::Testing {
namespace {

using UI::Buttons::SpawnUnitButton;

// The spawner's level with the spawn button beside it; prices 12345 and 20, then 100, 150, ...
class ButtonLevel {
 public:
  // The number convention is set first because the tests compare grouped text such as "12,345",
  // which must not depend on the machine's locale.
  explicit ButtonLevel(float animationDelay = 0.0f) : setup({12345, 20}) {
    Engine::Text::NumberConvention::SetCurrent(Engine::Text::NumberConvention::Invariant());
    Engine::GameObject& object = setup.level.Root().CreateChild("SpawnButton");
    SpawnUnitButton::Settings settings;
    settings.spawner = *setup.spawner;
    settings.spawnCostText = object.CreateChild("Cost").AddComponent<Engine::UI::UiText>();
    settings.button = object.AddComponent<Engine::UI::UiButton>();
    settings.disabledOverlay = object.CreateChild("DisabledOverlay");
    settings.successAnimation.duration = 0.5f;
    settings.failAnimation.duration = 0.5f;
    settings.animationDelay = animationDelay;
    // Plain pointers are kept for short test code. They point into objects the level owns, so they
    // are valid only while those objects live.
    costText = settings.spawnCostText.TryGet();
    uiButton = settings.button.TryGet();
    overlay = settings.disabledOverlay.TryGet();
    // Enabled with its settings in place, as a button loaded from level data is.
    object.SetActive(false);
    button = &object.AddComponent<SpawnUnitButton>();
    button->settings = settings;
    object.SetActive(true);
  }
  // Raises the click event directly, with no pointer input and no frame run, so whatever a test
  // sees right after it happened inside the press.
  void Press() { uiButton->OnClick.Raise(); }
  Engine::Scene& Scene() { return setup.level.GetScene(); }

  // Declared first, so it is built before the constructor body uses it.
  SpawnerLevel setup;
  SpawnUnitButton* button = nullptr;
  Engine::UI::UiText* costText = nullptr;
  Engine::UI::UiButton* uiButton = nullptr;
  Engine::GameObject* overlay = nullptr;
};

// 20000 gold already covers 12345, yet the overlay stays on before the first frame: the button has
// no price to compare with until the spawner announces one.
TEST(SpawnUnitButton, ShowsZeroWithTheOverlayUntilTheSpawnerAnnouncesItsFirstPrice) {
  ButtonLevel level;
  level.setup.level.Gold().AddGold(20000);
  EXPECT_EQ(level.costText->Text(), "0");
  EXPECT_TRUE(level.overlay->ActiveSelf());
  level.setup.level.RunFrames(1);
  EXPECT_EQ(level.costText->Text(), "12,345");
  EXPECT_FALSE(level.overlay->ActiveSelf());
}

// The overlay is off exactly when gold is at least the price: 0 shows it, 12345 hides it and 12344
// shows it again. No frame runs between the changes, so the button reacts to the balance change
// itself.
TEST(SpawnUnitButton, TheOverlayFollowsTheBalanceWhileTheButtonStaysPressable) {
  ButtonLevel level;
  level.setup.level.RunFrames(1);
  EXPECT_TRUE(level.overlay->ActiveSelf());
  EXPECT_TRUE(level.uiButton->Interactable());
  level.setup.level.Gold().AddGold(12345);
  EXPECT_FALSE(level.overlay->ActiveSelf());
  level.setup.level.Gold().RemoveGold(1);
  EXPECT_TRUE(level.overlay->ActiveSelf());
}

// No frame runs between the two presses, so the 0.5 s success punch cannot have ended by itself;
// the refused press must have ended it.
TEST(SpawnUnitButton, ARefusedPressOnlyPunchesFailureAfterCompletingARunningSuccess) {
  ButtonLevel level;
  level.setup.level.Gold().AddGold(12345);
  level.setup.level.RunFrames(1);
  level.Press();
  ASSERT_TRUE(level.button->SuccessAnimation().IsPlaying());
  EXPECT_EQ(level.costText->Text(), "20");
  level.Press();  // 0 gold left for a price of 20
  EXPECT_FALSE(level.button->SuccessAnimation().IsPlaying());
  EXPECT_TRUE(level.button->FailAnimation().IsPlaying());
  EXPECT_EQ(level.setup.Workers().size(), 1u);
  EXPECT_EQ(level.setup.level.Gold().GetGoldValue(), 0);
}

// The delay holds back only the punch. Worker, gold (7655 left) and the next price are checked
// before another frame runs.
TEST(SpawnUnitButton, APurchaseHappensAtThePressAndItsPunchAfterTheDelay) {
  LogCapture log;
  ButtonLevel level(0.5f);
  level.setup.level.Gold().AddGold(20000);
  level.setup.level.RunFrames(1);
  level.Press();
  EXPECT_EQ(level.setup.Workers().size(), 1u);
  EXPECT_EQ(level.setup.level.Gold().GetGoldValue(), 20000 - 12345);
  EXPECT_EQ(level.costText->Text(), "20");
  level.setup.level.RunFrames(1);  // 0.25 s
  EXPECT_FALSE(level.button->SuccessAnimation().IsPlaying());
  level.setup.level.RunFrames(1);  // 0.5 s
  EXPECT_TRUE(level.button->SuccessAnimation().IsPlaying());
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

TEST(SpawnUnitButton, WithoutADelayTheSuccessPunchPlaysAtThePress) {
  ButtonLevel level(0.0f);
  level.setup.level.Gold().AddGold(20000);
  level.setup.level.RunFrames(1);
  level.Press();
  EXPECT_TRUE(level.button->SuccessAnimation().IsPlaying());
}

// Three frames of 0.25 s pass the 0.5 s delay, so the pending punch comes due after its button is
// gone. The button pointer is not used after Destroy.
TEST(SpawnUnitButton, AButtonDestroyedDuringTheDelayReportsItInsteadOfTouchingFreedMemory) {
  LogCapture log;
  ButtonLevel level(0.5f);
  level.setup.level.Gold().AddGold(20000);
  level.setup.level.RunFrames(1);
  level.Press();
  level.Scene().Destroy(level.button->GetGameObject());
  level.setup.level.RunFrames(3);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("SpawnUnitButton"), std::string::npos) << log.Errors()[0];
}

struct DelayCase {
  float seconds;
  std::int32_t milliseconds;
};

class DelayMilliseconds : public testing::TestWithParam<DelayCase> {};

TEST_P(DelayMilliseconds, DropTheFractionAndStayInRange) {
  EXPECT_EQ(SpawnUnitButton::DelayMilliseconds(GetParam().seconds), GetParam().milliseconds);
}

// 0.0019 s is 1.9 ms and gives 1. Negative and NaN delays give 0, and 1e10 s is held at the
// largest 32-bit value, since converting NaN or an out-of-range float to an integer is undefined
// in C++.
INSTANTIATE_TEST_SUITE_P(Delays, DelayMilliseconds,
                         testing::Values(DelayCase{0.5f, 500}, DelayCase{0.0019f, 1}, DelayCase{0.0f, 0},
                                         DelayCase{-1.0f, 0}, DelayCase{std::numeric_limits<float>::quiet_NaN(), 0},
                                         DelayCase{1e10f, std::numeric_limits<std::int32_t>::max()}));

}  // namespace
}  // namespace Orvane::Testing
