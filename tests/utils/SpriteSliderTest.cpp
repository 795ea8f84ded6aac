/*
 * Checks two slider components by setting a progress and reading back where their sprites land.
 * Each test builds its own world with a parent object and a child sprite, so the expected numbers
 * follow from the parent's transform and the clamped progress. The last test also switches on the
 * editor and debug drawing, reads the recorded draw commands and then edits a setting through its
 * registered field.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "utils/HorizontalSpriteSlider.h"
#include "utils/PileOfGoldSlider.h"
#include "engine/render/DebugDraw.h"
#include "engine/reflect/Registration.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"

namespace Orvane::Utils {
namespace {

TEST(HorizontalSpriteSlider, ScalesAndMovesItsMaskAndPlacesTheHandleByDirection) {
  using Direction = HorizontalSpriteSlider::Direction;
  struct Case {
    Direction direction;
    // For LeftToRight, maskX is (stored - 1) / 2 and handleX is stored - 0.5, so a stored 0.25
    // gives -0.375 and -0.25. Both are in the bar's local units, before its scale of 4.
    float set, stored, maskX, handleX;
  };
  const std::vector<Case> cases{
      {Direction::LeftToRight, 0.25f, 0.25f, -0.375f, -0.25f}, {Direction::RightToLeft, 0.25f, 0.25f, 0.375f, 0.375f},
      {Direction::LeftToRight, 0.0f, 0.0f, -0.5f, -0.5f},      {Direction::LeftToRight, 1.0f, 1.0f, 0.0f, 0.5f},
      {Direction::LeftToRight, 1.5f, 1.0f, 0.0f, 0.5f},        {Direction::LeftToRight, -0.2f, 0.0f, -0.5f, -0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    Engine::World world;
    Engine::Scene& scene = world.GetScene();
    Engine::GameObject& bar = scene.CreateObject("Bar");
    bar.GetTransform().SetPosition({10.0f, 5.0f, 0.0f});
    bar.GetTransform().SetLocalScale({4.0f, 1.0f, 1.0f});
    Engine::GameObject& mask = bar.CreateChild("Mask");
    auto& slider = bar.AddComponent<HorizontalSpriteSlider>();
    slider.settings = {mask.GetTransform(), c.direction};
    EXPECT_EQ(slider.HandleWorldPosition(), glm::vec3(0.0f)) << "no handle before the first refresh";
    slider.SetCurrentPercent(c.set);
    EXPECT_FLOAT_EQ(slider.CurrentPercent(), c.stored);
    EXPECT_EQ(mask.GetTransform().LocalScale(), glm::vec3(c.stored, 1.0f, 0.0f));
    EXPECT_EQ(mask.GetTransform().LocalPosition(), glm::vec3(c.maskX, 0.0f, 0.0f));
    // The handle is expected in world space: with the bar at X 10 and scaled by 4, a handleX of
    // -0.25 gives 10 - 1 = 9.
    EXPECT_EQ(slider.HandleWorldPosition(), glm::vec3(10.0f + 4.0f * c.handleX, 5.0f, 0.0f));
  }
}

TEST(PileOfGoldSlider, MovesItsFillBetweenTheTwoLocalPointsByTheClampedProgress) {
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  Engine::GameObject& pile = scene.CreateObject("Pile");
  Engine::GameObject& fill = pile.CreateChild("Fill");
  auto& slider = pile.AddComponent<PileOfGoldSlider>();
  slider.settings = {.fillSprite = fill, .localMinPoint = {0.0f, 0.0f}, .localMaxPoint = {0.0f, 2.0f}};
  // Half of the way from Y 0 to Y 2 is 1. The later values 2 and -1 lie outside 0 to 1 and are
  // clamped, so the fill stops at the end points.
  slider.SetSliderValue(0.5f);
  EXPECT_EQ(fill.GetTransform().LocalPosition(), glm::vec3(0.0f, 1.0f, 0.0f));
  slider.SetSliderValue(2.0f);
  EXPECT_FLOAT_EQ(slider.SliderProgress(), 1.0f);
  EXPECT_EQ(fill.GetTransform().LocalPosition(), glm::vec3(0.0f, 2.0f, 0.0f));
  slider.SetSliderValue(-1.0f);
  EXPECT_EQ(fill.GetTransform().LocalPosition(), glm::vec3(0.0f, 0.0f, 0.0f));
}

// In the editor, while selected: green spheres at both ends in world space (the slider's own
// transform applied), a red line between them and a half-size red sphere at the progress; an
// edit of a setting moves the fill at once.
TEST(PileOfGoldSlider, DrawsItsEndsAndProgressWhileSelectedAndFollowsAnEditAtOnce) {
  // Both switches are static and outlive this test's world, so they are turned off again at the
  // end for the tests that run later.
  Engine::Application::SetEditor(true);
  Engine::DebugDraw::SetEnabled(true);
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  Engine::GameObject& pile = scene.CreateObject("Pile");
  pile.GetTransform().SetPosition({3.0f, 1.0f, 0.0f});
  pile.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
  Engine::GameObject& fill = pile.CreateChild("Fill");
  auto& slider = pile.AddComponent<PileOfGoldSlider>();
  slider.settings = {.fillSprite = fill, .localMinPoint = {0.0f, 0.0f}, .localMaxPoint = {0.0f, 1.0f}};
  slider.SetSliderValue(0.25f);
  Engine::DebugDraw::Clear();
  scene.DrawGizmos(nullptr);
  EXPECT_TRUE(Engine::DebugDraw::Commands().empty()) << "drawn while not selected";
  scene.DrawGizmos(&pile);
  const auto commands = Engine::DebugDraw::Commands();
  ASSERT_EQ(commands.size(), 4u);
  const glm::vec4 green(0, 1, 0, 1), red(1, 0, 0, 1);
  EXPECT_EQ(commands[0].from, glm::vec3(3, 1, 0));
  // The upper end at local Y 1 is scaled by 2 and moved up by the pile's own Y of 1, giving 3. The
  // progress of 0.25 lands at 1 + 2 * 0.25 = 1.5 in the same way.
  EXPECT_EQ(commands[1].from, glm::vec3(3, 3, 0));
  EXPECT_EQ(commands[0].color, green);
  EXPECT_FLOAT_EQ(commands[0].radius, 0.1f);
  EXPECT_EQ(commands[2].shape, Engine::DebugShape::Line);
  EXPECT_EQ(commands[2].color, red);
  EXPECT_EQ(commands[3].from, glm::vec3(3, 1.5f, 0));
  EXPECT_FLOAT_EQ(commands[3].radius, 0.05f);
  EXPECT_EQ(commands[3].color, red);

  const Engine::ComponentType* type = Engine::TypeRegistry::Instance().Find(typeid(PileOfGoldSlider));
  ASSERT_NE(type, nullptr);
  // As the inspector changes it: through the setting's registered access.
  const auto* progress =
      dynamic_cast<const Engine::ValueFieldAccess<float>*>(type->FindField("sliderProgress")->access.get());
  ASSERT_NE(progress, nullptr);
  // Get hands out a reference to the stored value, so this write goes past SetSliderValue and the
  // fill stays where it was until SettingsEdited applies it.
  progress->Get(slider) = 0.75f;
  EXPECT_EQ(fill.GetTransform().LocalPosition(), glm::vec3(0.0f, 0.25f, 0.0f)) << "moved before the edit is told";
  slider.SettingsEdited();
  EXPECT_EQ(fill.GetTransform().LocalPosition(), glm::vec3(0.0f, 0.75f, 0.0f));
  Engine::DebugDraw::SetEnabled(false);
  Engine::Application::SetEditor(false);
}

}  // namespace
}  // namespace Orvane::Utils
