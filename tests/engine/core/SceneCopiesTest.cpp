#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Orvane::Engine {
namespace {

// Only the roots of copies have an origin; copies made before the first frame say so, and the
// count of an original's copies includes those destroyed since, until the scene is cleared.
TEST(SceneCopies, ACopyRootKnowsItsOriginalWhenItWasMadeAndHowManyCopiesThereAre) {
  const auto original = std::make_unique<GameObject>("Worker");
  original->CreateChild("Model");
  World world;
  Scene& scene = world.GetScene();
  GameObject& atStart = scene.Instantiate(*original);
  scene.RunFrame(0.01f);
  GameObject& inPlay = scene.Instantiate(*original, {1.0f, 0.0f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &atStart);

  const Scene::CopyOrigin* first = scene.OriginOf(atStart);
  const Scene::CopyOrigin* second = scene.OriginOf(inPlay);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->original.TryGet(), original.get());
  EXPECT_TRUE(first->beforeFirstFrame);
  EXPECT_EQ(second->original.TryGet(), original.get());
  EXPECT_FALSE(second->beforeFirstFrame);
  EXPECT_EQ(scene.OriginOf(*atStart.Children().front()), nullptr);
  EXPECT_EQ(scene.OriginOf(*original), nullptr);

  scene.DestroyImmediate(inPlay);
  EXPECT_EQ(scene.CopiesMadeOf(*original), 2u);
  scene.Clear();
  EXPECT_EQ(scene.CopiesMadeOf(*original), 0u);
  EXPECT_TRUE(scene.Instantiate(*original).IsAlive());
  EXPECT_TRUE(scene.OriginOf(*scene.Roots().front())->beforeFirstFrame);
}

}  // namespace
}  // namespace Orvane::Engine
