/*
 * Takes a popup copied from the screen templates through its entrance and exit, running the scene
 * in fixed frames and reading state, alpha and body position in between. The callbacks given to
 * Show and Hide raise two counters, which tell how often closing was asked for and hiding was
 * reported. Clicks raise OnClick directly, so the popup's own handling has to ignore the ones that
 * come too early or too late.
 */
#include "ui/popups/BasePopup.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "support/LevelFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"

namespace Orvane::UI::Popups {
namespace {

using State = BasePopup::State;
constexpr float FRAME = 1.0f / 60.0f;
constexpr float BODY_HEIGHT = 500.0f;  // the fixture popup's body is 400 x 500

// Default settings: entrance 0.3 s from half a body height below and alpha 0, exit 0.2 s to
// half a body height below and alpha 0.
class BasePopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = &scene.Instantiate(screens.Copy("popup", "Popup"));
    popup = root->GetComponent<BasePopup>();
  }
  void RunSeconds(float seconds) {
    // Whole frames run until t reaches `seconds`, so the time can overshoot by about a frame; the
    // tests keep clear of the exact end of an animation.
    for (float t = 0.0f; t < seconds; t += FRAME) scene.RunFrame(FRAME);
  }
  void Click(const char* path) { root->FindChild(path)->GetComponent<Engine::UI::UiButton>()->OnClick.Raise(); }
  float Alpha() { return root->FindChild("Body")->GetComponent<Engine::UI::CanvasGroup>()->Alpha(); }
  glm::vec2 BodyPosition() {
    return root->FindChild("Body")->GetComponent<Engine::UI::RectTransform>()->AnchoredPosition();
  }

  Testing::LevelFixture screens{"tests/levels/screens"};

  Engine::World world;

  Engine::Scene& scene = world.GetScene();
  Engine::GameObject* root = nullptr;
  BasePopup* popup = nullptr;
  int closeRequests = 0;
  int hiddenCalls = 0;
};

TEST_F(BasePopupTest, TheEntranceStartsBelowAndTransparentAndOnlyItsEndMakesTheCloseButtonsLive) {
  popup->Show([this] { ++closeRequests; });
  // No frame has run yet, so Show itself must set the starting pose, with the body at -0.5 * 500 =
  // -250.
  EXPECT_EQ(popup->CurrentState(), State::Entering);
  EXPECT_TRUE(root->ActiveSelf());
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
  EXPECT_FLOAT_EQ(BodyPosition().y, -0.5f * BODY_HEIGHT);

  Click("Body/CloseButton");
  Click("Background");
  // Half of the 0.3 s entrance, so the next click is still too early; the later 0.2 s bring the
  // total to 0.35 s, past its end.
  RunSeconds(0.15f);
  Click("Body/CloseButton");
  EXPECT_EQ(closeRequests, 0);

  RunSeconds(0.2f);
  EXPECT_EQ(popup->CurrentState(), State::Shown);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  EXPECT_EQ(BodyPosition(), glm::vec2(0.0f, 0.0f));
  Click("Body/CloseButton");
  Click("Background");
  // One request from each of the two clicks just made; those made during the entrance were
  // dropped, not kept for later.
  EXPECT_EQ(closeRequests, 2);
  EXPECT_EQ(popup->CurrentState(), State::Shown);  // it never closes itself
}

TEST_F(BasePopupTest, TheExitSlidesDownFadesOutDeactivatesAndThenReportsOnce) {
  popup->Show([this] { ++closeRequests; });
  RunSeconds(0.35f);
  popup->Hide([this] { ++hiddenCalls; });
  EXPECT_EQ(popup->CurrentState(), State::Leaving);
  Click("Body/CloseButton");
  EXPECT_EQ(closeRequests, 0);

  RunSeconds(0.25f);
  EXPECT_EQ(popup->CurrentState(), State::Hidden);
  EXPECT_FALSE(root->ActiveSelf());
  EXPECT_EQ(hiddenCalls, 1);
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
  EXPECT_FLOAT_EQ(BodyPosition().y, -0.5f * BODY_HEIGHT);
}

TEST_F(BasePopupTest, AHideDuringTheEntranceStopsItSoTheCloseButtonsNeverBecomeLive) {
  popup->Show([this] { ++closeRequests; });
  RunSeconds(0.1f);
  popup->Hide([this] { ++hiddenCalls; });
  // Longer than the rest of the entrance and the 0.2 s exit together, so an entrance that had kept
  // running would have ended by now and could show in the checks below.
  RunSeconds(0.5f);
  EXPECT_EQ(popup->CurrentState(), State::Hidden);
  EXPECT_EQ(hiddenCalls, 1);
  Click("Body/CloseButton");
  EXPECT_EQ(closeRequests, 0);
}

TEST_F(BasePopupTest, SetTitleWritesTheTitleLabel) {
  // Show has not been called, so the title can be set before the popup appears.
  popup->SetTitle("Upgrades");
  EXPECT_EQ(root->FindChild("Body/Title")->GetComponent<Engine::UI::UiText>()->Text(), "Upgrades");
}

}  // namespace
}  // namespace Orvane::UI::Popups
