#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene.h"
#include "engine/World.h"
#include "utils/HorizontalSpriteSlider.h"
#include "utils/PileOfGoldSlider.h"

namespace Orvane::Utils {
namespace {

TEST(HorizontalSpriteSlider, ScalesAndMovesItsMaskAndPlacesTheHandleByDirection) {
  using Direction = HorizontalSpriteSlider::Direction;
  struct Case {
    Direction direction;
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
  slider.SetSliderValue(0.5f);
  EXPECT_EQ(fill.GetTransform().LocalPosition(), glm::vec3(0.0f, 1.0f, 0.0f));
  slider.SetSliderValue(2.0f);
  EXPECT_FLOAT_EQ(slider.SliderProgress(), 1.0f);
  EXPECT_EQ(fill.GetTransform().LocalPosition(), glm::vec3(0.0f, 2.0f, 0.0f));
  slider.SetSliderValue(-1.0f);
  EXPECT_EQ(fill.GetTransform().LocalPosition(), glm::vec3(0.0f, 0.0f, 0.0f));
}

}  // namespace
}  // namespace Orvane::Utils
