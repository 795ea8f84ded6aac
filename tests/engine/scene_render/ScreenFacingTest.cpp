/*
 * Checks that a child drawing stays unrotated in the world while its parent yaws, and that looking
 * left shows as a negative x scale. One component is refreshed through the whole table of yaws, so
 * a later row starts from the facing the earlier ones left.
 */
#include "engine/scene_render/ScreenFacing.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/Transform.h"

namespace Orvane::Engine {
namespace {

TEST(ScreenFacing, ShowsTheDrawingFlatAndMirrorsItWhileTheUnitLooksLeft) {
  World world;
  Scene& scene = world.GetScene();
  GameObject& unit = scene.CreateObject("Unit");
  GameObject& art = unit.CreateChild("Art");
  art.GetTransform().SetLocalScale({0.5f, 2.0f, 1.0f});
  auto& facing = art.AddComponent<ScreenFacing>();
  struct Case {
    float yaw;
    bool left;
  };
  // Straight at the screen (0) keeps the facing before it; the table runs in order.
  const Case cases[] = {{90.0f, false}, {-90.0f, true}, {0.0f, true}, {60.0f, false}, {0.0f, false}, {-120.0f, true}};
  for (const Case& c : cases) {
    unit.GetTransform().SetLocalEulerAngles({0.0f, c.yaw, 0.0f});
    facing.Refresh();
    EXPECT_EQ(facing.FacesLeft(), c.left) << c.yaw;
    const glm::quat world = art.GetTransform().Rotation();
    // A quaternion and its negation are the same rotation, so w near 1 or -1 both mean no turn.
    EXPECT_NEAR(std::abs(world.w), 1.0f, 1e-5f) << "no world rotation at yaw " << c.yaw;
    EXPECT_FLOAT_EQ(art.GetTransform().LocalScale().x, c.left ? -0.5f : 0.5f) << c.yaw;
    EXPECT_FLOAT_EQ(art.GetTransform().LocalScale().y, 2.0f) << c.yaw;
  }
}

}  // namespace
}  // namespace Orvane::Engine
