/*
 * Casts rays at oriented boxes in two ways: a test of one box that gives an optional distance, and
 * a query over many boxes that fills the caller's buffer with hits sorted by distance. Distances
 * are lengths in world units from the ray's origin, whatever the length of its direction. The
 * expected numbers follow from where the box faces lie.
 */
#include "engine/physics/Raycast3D.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <cmath>
#include <numbers>

namespace Orvane::Engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

// glm's quaternion constructor takes w first, so the default rotation is the identity. `userData`
// serves the tests as an identity: they pass the addresses of local variables and compare
// pointers.
OrientedBox Box(glm::vec3 center, glm::vec3 half, void* userData, glm::quat rotation = glm::quat(1, 0, 0, 0)) {
  OrientedBox box;
  box.center = center;
  box.halfExtents = half;
  box.rotation = rotation;
  box.userData = userData;
  return box;
}

TEST(Raycast3D, ReportsHitsNearestFirstWithTheirPointsAndBoxes) {
  int near = 0, middle = 0, far = 0, aside = 0;
  // Listed out of distance order, so a query that kept the input order would fail.
  const std::array boxes = {
      Box({0, 0, 10}, glm::vec3(1), &far),
      Box({0, 0, 2}, glm::vec3(0.5f), &near),
      Box({5, 0, 5}, glm::vec3(1), &aside),
      Box({0.5f, 0, 6}, glm::vec3(1), &middle),
  };
  const Ray3D ray{{0, 0, -5}, {0, 0, 2}};  // the direction's length does not matter
  std::array<RayHit, 8> hits{};
  ASSERT_EQ(RaycastBoxes(ray, boxes, hits), 3);
  EXPECT_EQ(hits[0].userData, &near);
  // The near face is at z 2 - 0.5 = 1.5, which is 6.5 from the origin at -5. Measured in steps of
  // the unnormalised direction it would be 3.25.
  EXPECT_FLOAT_EQ(hits[0].distance, 6.5f);
  // The index counts in the caller's array, not among the sorted hits.
  EXPECT_EQ(hits[0].boxIndex, 1);
  EXPECT_NEAR(hits[0].point.z, 1.5f, 1e-5f);
  EXPECT_EQ(hits[1].userData, &middle);
  EXPECT_FLOAT_EQ(hits[1].distance, 10.0f);
  EXPECT_EQ(hits[2].userData, &far);
  EXPECT_FLOAT_EQ(hits[2].distance, 14.0f);
}

TEST(Raycast3D, ASmallBufferKeepsTheNearestHits) {
  int a = 0, b = 0, c = 0;
  const std::array boxes = {Box({0, 0, 9}, glm::vec3(1), &a), Box({0, 0, 3}, glm::vec3(1), &b),
                            Box({0, 0, 6}, glm::vec3(1), &c)};
  std::array<RayHit, 2> hits{};
  // The result counts the hits stored, not the three boxes on the ray. The farthest box comes
  // first in the input, so it has to give way to the nearer ones.
  ASSERT_EQ(RaycastBoxes({{0, 0, 0}, {0, 0, 1}}, boxes, hits), 2);
  EXPECT_EQ(hits[0].userData, &b);
  EXPECT_EQ(hits[1].userData, &c);
}

TEST(Raycast3D, ARotatedBoxIsHitOnItsTurnedFaces) {
  // A unit cube turned 45 degrees about Y shows an edge to a ray along +Z: it reaches
  // sqrt(2) / 2 towards the ray instead of 0.5, and a ray 0.6 to the side still hits it.
  int cube = 0;
  const glm::quat turn = glm::angleAxis(PI / 4.0f, glm::vec3(0, 1, 0));
  const std::array boxes = {Box({0, 0, 5}, glm::vec3(0.5f), &cube, turn)};
  std::array<RayHit, 1> hits{};
  ASSERT_EQ(RaycastBoxes({{0, 0, 0}, {0, 0, 1}}, boxes, hits), 1);
  EXPECT_NEAR(hits[0].distance, 5.0f - std::sqrt(2.0f) / 2.0f, 1e-5f);
  // Turning about Y leaves the top at y 0.5, so a ray at 0.6 passes over it.
  EXPECT_TRUE(RaycastBox({{0, 0.6f, 0}, {0, 0, 1}}, boxes[0]) == std::nullopt) << "above the cube";
  EXPECT_TRUE(RaycastBox({{0.6f, 0, 0}, {0, 0, 1}}, boxes[0]).has_value()) << "beside the face, inside the edge";
  // Just past the edge, which reaches sqrt(2) / 2, about 0.707, to the side.
  EXPECT_TRUE(RaycastBox({{0.75f, 0, 0}, {0, 0, 1}}, boxes[0]) == std::nullopt);
}

TEST(Raycast3D, BoxesBehindTheOriginAreMissedAndAnOriginInsideHitsAtZero) {
  const OrientedBox box = Box({0, 0, 0}, glm::vec3(1), nullptr);
  EXPECT_EQ(RaycastBox({{0, 0, 5}, {0, 0, 1}}, box), std::nullopt);
  // From inside, the entry point lies behind the origin, and the distance becomes 0 instead of
  // negative.
  EXPECT_EQ(RaycastBox({{0, 0, 0.5f}, {0, 0, 1}}, box), 0.0f);
  EXPECT_EQ(RaycastBox({{0, 0, -5}, {0, 0, 0}}, box), std::nullopt) << "a zero direction hits nothing";
  EXPECT_EQ(RaycastBox({{0, 1, -5}, {0, 0, 1}}, box), 4.0f) << "a ray along a face touches it";
  EXPECT_EQ(RaycastBox({{0, 1.01f, -5}, {0, 0, 1}}, box), std::nullopt);
}

TEST(Raycast3D, ABoxFromAWorldMatrixTakesItsScaleRotationAndPlace) {
  // The rightmost factor applies first: scale, then a quarter turn about Z, then the move.
  const glm::mat4 world =
      glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(3, 0, 0)), PI / 2.0f, glm::vec3(0, 0, 1)),
                 glm::vec3(2, -1, 1));
  const OrientedBox box = OrientedBox::FromMatrix(world, {1, 0, 0}, {1, 1, 1});
  // Local (1, 0, 0) scaled to (2, 0, 0), turned to (0, 2, 0), moved to (3, 2, 0).
  EXPECT_NEAR(box.center.x, 3.0f, 1e-5f);
  EXPECT_NEAR(box.center.y, 2.0f, 1e-5f);
  EXPECT_NEAR(box.halfExtents.x, 1.0f, 1e-6f);
  // The scale of -1 along Y mirrors the box, but the half extent must stay positive: 1 * |-1| / 2.
  // The extents are still in the box's own axes, so the 1.0 along x lies along world Y after the
  // turn.
  EXPECT_NEAR(box.halfExtents.y, 0.5f, 1e-6f);
  // Seen from -Z, the box spans world X 2.5..3.5 and Y 1..3.
  EXPECT_TRUE(RaycastBox({{3.4f, 2.9f, -5}, {0, 0, 1}}, box).has_value());
  EXPECT_EQ(RaycastBox({{3.6f, 2.0f, -5}, {0, 0, 1}}, box), std::nullopt);
  EXPECT_EQ(RaycastBox({{3.0f, 3.1f, -5}, {0, 0, 1}}, box), std::nullopt);
}

}  // namespace
}  // namespace Orvane::Engine
