#include "ui/widgets/NoticeLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"

namespace Orvane::UI::Widgets {
namespace {

struct Shown {
  std::string text;
  float bottom;
};

// The lines shown, bottom first, with where each stands.
std::vector<Shown> ShownLines(Engine::Scene& scene) {
  std::vector<Shown> lines;
  Engine::GameObject* root = scene.Find(std::string(NoticeLine::ROOT_NAME) + "/" + NoticeBoard::NAME);
  if (!root) return lines;
  for (const auto& child : root->Children()) {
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

  for (int i = 0; i < 70; ++i) scene.RunFrame(1.0f / 60.0f);
  lines = ShownLines(scene);
  ASSERT_EQ(lines.size(), 1u) << "the first hid itself after its second";
  EXPECT_EQ(lines[0].text, "second");
  EXPECT_FLOAT_EQ(lines[0].bottom, lowest) << "and the second took its place";

  ShowNotice(scene, "second", 5.0f);
  ShowNotice(scene, "first", 1.0f);
  lines = ShownLines(scene);
  ASSERT_EQ(lines.size(), 2u) << "neither shown twice";
  EXPECT_EQ(scene.Find(std::string(NoticeLine::ROOT_NAME) + "/" + NoticeBoard::NAME)->Children().size(), 2u);
  EXPECT_EQ(lines[0].text, "first") << "the first, shown again, keeps its place in the order";
  for (int i = 0; i < 70; ++i) scene.RunFrame(1.0f / 60.0f);
  EXPECT_EQ(ShownLines(scene).size(), 1u) << "and hides again after its time";
}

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
