/*
 * Shows short notices in a scene and checks how they stack, expire, pass taps on and break long
 * text. ShowNotice puts the lines on one board under a shared root, and running frames makes them
 * expire. The lines are read back from the board's children, where an expired line remains as an
 * inactive object.
 */
#include "ui/widgets/NoticeLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerInput.h"
#include "engine/scene_render/Camera.h"
#include "engine/scene_render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace Orvane::UI::Widgets {
namespace {

// A copy of one line's text and anchored height, so a snapshot stays valid after later frames
// change the board.
struct Shown {
  std::string text;
  float bottom;
};

// The lines shown, bottom first, with where each stands.
std::vector<Shown> ShownLines(Engine::Scene& scene) {
  std::vector<Shown> lines;
  Engine::GameObject* root = scene.Find(std::string(NoticeLine::ROOT_NAME) + "/" + NoticeBoard::NAME);
  // Without a board nothing has been shown, which reads as an empty list.
  if (!root) return lines;
  for (const auto& child : root->Children()) {
    // Expired lines are still children of the board, so they have to be skipped here.
    if (!child->ActiveSelf()) continue;
    const auto* label = child->FindChild("Text")->GetComponent<Engine::UI::UiText>();
    lines.push_back({label->Text(), child->GetComponent<Engine::UI::RectTransform>()->AnchoredPosition().y});
  }
  return lines;
}

TEST(NoticeLine, LinesStackUpwardsAHiddenOneLeavesNoGapAndTheSameLineShowsOnceForItsTimeAgain) {
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  ShowNotice(scene, "first", 1.0f);
  ShowNotice(scene, "second", 5.0f);
  std::vector<Shown> lines = ShownLines(scene);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "first");
  EXPECT_GT(lines[1].bottom, lines[0].bottom);
  const float lowest = lines[0].bottom;

  // 70 frames are about 1.17 s: past the first line's 1 s, well short of the second's 5 s.
  for (int i = 0; i < 70; ++i) scene.RunFrame(1.0f / 60.0f);
  lines = ShownLines(scene);
  ASSERT_EQ(lines.size(), 1u) << "the first hid itself after its second";
  EXPECT_EQ(lines[0].text, "second");
  EXPECT_FLOAT_EQ(lines[0].bottom, lowest) << "and the second took its place";

  ShowNotice(scene, "second", 5.0f);
  ShowNotice(scene, "first", 1.0f);
  lines = ShownLines(scene);
  ASSERT_EQ(lines.size(), 2u) << "neither shown twice";
  // Children counts hidden lines too, so two here means that the expired "first" object was used
  // again instead of a third being created.
  EXPECT_EQ(scene.Find(std::string(NoticeLine::ROOT_NAME) + "/" + NoticeBoard::NAME)->Children().size(), 2u);
  EXPECT_EQ(lines[0].text, "first") << "the first, shown again, keeps its place in the order";
  // Again about 1.17 s, enough for "first" but not for the 5 s of "second".
  for (int i = 0; i < 70; ++i) scene.RunFrame(1.0f / 60.0f);
  EXPECT_EQ(ShownLines(scene).size(), 1u) << "and hides again after its time";
}

// A line stands over the world, under the interface: a popup's button beneath a line (the fresh
// start's "Start over") still takes the player's tap.
TEST(NoticeLine, ATapOnALineReachesTheButtonOfTheInterfaceBeneathIt) {
  Engine::Screen::SetSize({540.0f, 960.0f});
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  scene.CreateObject("Camera").AddComponent<Engine::Camera>();
  Engine::GameObject& canvas = scene.CreateObject("Interface");
  // The sort order puts this canvas above the notices, as the interface of the game is.
  canvas.AddComponent<Engine::UI::UiCanvas>().settings.sortOrder = 10;
  Engine::GameObject& buttonObject = canvas.CreateChild("Button");
  auto& whole = buttonObject.AddComponent<Engine::UI::RectTransform>();
  // Anchors at both corners with no size delta stretch the button over the whole canvas, so a tap
  // at any point of the screen should reach it.
  whole.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  whole.SetSizeDelta({0.0f, 0.0f});
  buttonObject.AddComponent<Engine::UI::UiImage>();
  int clicks = 0;
  buttonObject.AddComponent<Engine::UI::UiButton>().OnClick += [&clicks] { ++clicks; };
  ShowNotice(scene, "The level has changed since your last game; your game is restored.", 0.0f);
  Engine::Input::EventSystem events(scene);
  scene.RunFrame(1.0f / 60.0f);
  // A tap away from the line clicks the button, and lays the interface out as a tap does.
  Engine::Input::PointerInput pointer;
  pointer.Press({1.0f, 1.0f});
  pointer.Release({1.0f, 1.0f});
  events.Process(pointer);
  // Proves that the button answers taps at all; otherwise a failure on the line below could come
  // from the setup.
  ASSERT_EQ(clicks, 1);

  Engine::GameObject* board = scene.Find(std::string(NoticeLine::ROOT_NAME) + "/" + NoticeBoard::NAME);
  ASSERT_NE(board, nullptr);
  // The world is new and holds one notice, so the front child is that line.
  const Engine::Rect line = board->Children().front()->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
  ASSERT_GT(line.width, 0.0f) << "the line was never laid out";
  const glm::vec2 middle{line.x + line.width / 2.0f, line.y + line.height / 2.0f};
  // The middle of the line lies over the button as well, so only the line could keep this tap from
  // it.
  pointer.Press(middle);
  pointer.Release(middle);
  events.Process(pointer);
  EXPECT_EQ(clicks, 2) << "the line took the tap";
}

// The long notice has 66 characters; the space at index 32 is the nearest to its middle and
// becomes the line break, leaving 32 and 33 characters. Text without a space, or with a break of
// its own, comes back unchanged.
TEST(NoticeLine, ALineLongerThanTheNarrowestScreenHoldsIsBrokenInTwoAtTheSpaceNearestItsMiddle) {
  EXPECT_EQ(BrokenToFit("A short line stays whole."), "A short line stays whole.");
  EXPECT_EQ(BrokenToFit("The level has changed since your last game; your game is restored."),
            "The level has changed since your\nlast game; your game is restored.");
  const std::string spaceless(70, 'x');
  EXPECT_EQ(BrokenToFit(spaceless), spaceless) << "nowhere to break it";
  EXPECT_EQ(BrokenToFit("Already\nbroken by its writer, however long the rest of it happens to be here"),
            "Already\nbroken by its writer, however long the rest of it happens to be here");
}

}  // namespace
}  // namespace Orvane::UI::Widgets
