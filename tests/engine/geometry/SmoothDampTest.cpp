/*
 * Steps SmoothDamp towards fixed targets and casts rays at a Plane, comparing the results with
 * limits and distances worked out by hand. SmoothDamp keeps its speed in the caller's velocity
 * variable, so one variable has to serve a whole approach.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/geometry/Plane.h"
#include "engine/geometry/SmoothDamp.h"

namespace Orvane::Engine {
namespace {

TEST(SmoothDamp, ApproachesTheTargetWithoutEverPassingItAndStopsOnIt) {
  struct Case {
    float smoothTime;
    float maxSpeed;
    float dt;
  };
  // The last case takes steps ten times its smooth time, where a plain spring would shoot past the
  // target. The second is held back by its speed cap: about 11.2 units at 2 per second take at
  // least 168 of the 2000 steps.
  for (const Case c : {Case{0.1f, 100.0f, 1.0f / 60.0f}, Case{0.3f, 2.0f, 1.0f / 30.0f}, Case{0.05f, 1000.0f, 0.5f}}) {
    glm::vec3 position(0.0f);
    glm::vec3 velocity(0.0f);
    const glm::vec3 target(10.0f, -5.0f, 0.0f);
    // Larger than any real distance here, so the first comparison passes.
    float previousDistance = 1e9f;
    for (int i = 0; i < 2000; ++i) {
      position = SmoothDamp(position, target, velocity, c.smoothTime, c.maxSpeed, c.dt);
      EXPECT_LE(position.x, 10.0f);
      EXPECT_GE(position.y, -5.0f);
      const float distance = glm::length(target - position);
      EXPECT_LE(distance, previousDistance);
      previousDistance = distance;
    }
    EXPECT_NEAR(position.x, 10.0f, 1e-3f);
    EXPECT_NEAR(position.y, -5.0f, 1e-3f);
  }
}

TEST(SmoothDamp, TheSpeedCapLimitsOneStep) {
  glm::vec3 velocity(0.0f);
  const glm::vec3 step = SmoothDamp(glm::vec3(0.0f), glm::vec3(100.0f, 0.0f, 0.0f), velocity, 0.1f, 5.0f, 0.1f);
  EXPECT_LE(step.x, 5.0f * 0.1f + 1e-4f);
  EXPECT_GT(step.x, 0.0f);
}

TEST(Plane, GivesSignedDistancesAheadAndBehindAndZeroWhenParallel) {
  // The normal comes first and needn't have unit length; this plane lies at z = 3. From z = -7 the
  // ray travels 10 to reach it.
  const Plane plane({0.0f, 0.0f, -2.0f}, {0.0f, 0.0f, 3.0f});
  float enter = 0.0f;
  EXPECT_TRUE(plane.Raycast(Render::Ray{{1.0f, 1.0f, -7.0f}, {0.0f, 0.0f, 1.0f}}, enter));
  EXPECT_FLOAT_EQ(enter, 10.0f);
  // A plane behind the ray returns false but still reports its distance, 3 - 5 = -2.
  EXPECT_FALSE(plane.Raycast(Render::Ray{{1.0f, 1.0f, 5.0f}, {0.0f, 0.0f, 1.0f}}, enter));
  EXPECT_FLOAT_EQ(enter, -2.0f);
  EXPECT_FALSE(plane.Raycast(Render::Ray{{1.0f, 1.0f, 5.0f}, {1.0f, 0.0f, 0.0f}}, enter));
  EXPECT_FLOAT_EQ(enter, 0.0f);
  EXPECT_EQ(plane.ClosestPointOnPlane({4.0f, 5.0f, -1.0f}), glm::vec3(4.0f, 5.0f, 3.0f));
}

}  // namespace
}  // namespace Orvane::Engine
