/*
 * Checks the camera's conversions between world, view, screen and viewport coordinates against
 * positions worked out by hand, and by a round trip for a camera that is moved and turned. World y
 * points up while screen y points down from the top left, so expected y values run the opposite
 * way. View depth is measured from the camera and not from the world origin.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/OrthographicCamera.h"

namespace Orvane::Engine::Render {
namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Looser than the world version, because screen positions run into the hundreds, where a float has
// fewer digits left for the fraction.
void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// The default camera: at z = -10 looking along +Z, five units above and below the centre of a
// 540 x 960 screen, so 96 pixels per unit.
TEST(OrthographicCamera, MapsWorldXRightAndYUpAroundTheScreenCentre) {
  const OrthographicCamera camera;
  EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 96.0f);
  EXPECT_FLOAT_EQ(camera.Aspect(), 540.0f / 960.0f);
  ExpectNear(camera.WorldToScreen({0, 0, 0}), glm::vec2(270, 480));
  // One unit right gives 270 + 96 = 366 and two units up 480 - 192 = 288. z = 5 does not move the
  // point; it shows as the depth 5 + 10 = 15 below.
  ExpectNear(camera.WorldToScreen({1, 2, 5}), glm::vec2(366, 288));
  ExpectNear(camera.WorldToView({1, 2, 5}), glm::vec3(1, 2, 15));
}

TEST(OrthographicCamera, ScreenToWorldInvertsWorldToScreenForAMovedAndRotatedCamera) {
  OrthographicCamera camera;
  camera.position = {3, -2, -7};
  // angleAxis expects an axis of unit length, hence the normalize.
  camera.rotation = glm::angleAxis(glm::radians(30.0f), glm::normalize(glm::vec3(0.3f, 1.0f, 0.2f)));
  camera.orthographicSize = 7.5f;
  camera.viewport = {0, 0, 1280, 720};
  for (const glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(4, 5, 6), glm::vec3(-3, 1, -2)}) {
    // A screen point has lost its depth, so the view depth is kept and handed back for the
    // inverse.
    const float depth = camera.WorldToView(world).z;
    ExpectNear(camera.ScreenToWorld(camera.WorldToScreen(world), depth), world);
  }
}

TEST(OrthographicCamera, RaysStartOnTheNearPlaneAndRunAlongTheViewDirection) {
  OrthographicCamera camera;
  const Ray ray = camera.ScreenPointToRay({366, 288});
  ExpectNear(ray.origin, glm::vec3(1, 2, -10 + camera.nearClip));
  ExpectNear(ray.direction, glm::vec3(0, 0, 1));
  // A quarter turn about Y carries the view direction from +Z to +X.
  camera.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  ExpectNear(camera.ScreenPointToRay({270, 480}).direction, glm::vec3(1, 0, 0));
}

TEST(OrthographicCamera, ViewportPointsAreFractionsOfTheCamerasRectangleFromItsTopLeft) {
  OrthographicCamera camera;
  camera.viewport = {100, 50, 400, 200};
  // (300 - 100) / 400 and (150 - 50) / 200 are both 0.5. The y fraction grows downward, so the
  // bottom edge at 250 gives 1.
  ExpectNear(camera.ScreenToViewportPoint({300, 150}), glm::vec2(0.5f, 0.5f));
  ExpectNear(camera.ScreenToViewportPoint({100, 250}), glm::vec2(0.0f, 1.0f));
  ExpectNear(camera.ViewportToScreenPoint({1.0f, 0.0f}), glm::vec2(500, 50));
}

TEST(OrthographicCamera, WorldToScreenMatrixCarriesViewDepthInZ) {
  const OrthographicCamera camera;
  const glm::vec4 p = camera.WorldToScreenMatrix() * glm::vec4(1, 2, 5, 1);
  ExpectNear(glm::vec3(p), glm::vec3(366, 288, 15));
}

}  // namespace
}  // namespace Orvane::Engine::Render
