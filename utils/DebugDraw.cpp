/*
 * Approximates a circle by straight timed lines between neighbouring points on its rim, each point
 * computed from its angle in degrees.
 */
#include "utils/DebugDraw.h"

#include <glm/trigonometric.hpp>

#include <cmath>

#include "engine/render/DebugDraw.h"

namespace Orvane::Utils {

namespace {
// Sine drives X and cosine Y, the reverse of the usual convention, which puts angle 0 at the top:
// 90 degrees gives (center.x + radius, center.y).
glm::vec3 PointAt(glm::vec2 center, float radius, float degrees) {
  const float radians = glm::radians(degrees);
  return {center.x + std::sin(radians) * radius, center.y + std::cos(radians) * radius, 0.0f};
}
}  // namespace

void DebugDraw::DrawCircle2D(glm::vec2 center, float radius, std::int32_t sides, glm::vec4 color, float duration,
                             bool depthTest) {
  if (sides < 1 || !Engine::DebugDraw::IsEnabled()) return;
  // Four sides give a step of 90 and lines starting at 0, 90, 180 and 270.
  const float step = 360.0f / static_cast<float>(sides);
  for (float angle = 0.0f; angle < 360.0f; angle += step) {
    const float next = angle + step;
    Engine::DebugDraw::TimedLine(PointAt(center, radius, angle), PointAt(center, radius, next), color, duration,
                                 depthTest);
    // With absurd side counts the step vanishes against the angle; stop instead of spinning.
    if (next == angle) break;
  }
}

}  // namespace Orvane::Utils
