#pragma once
// An orthographic camera. With no rotation it looks along world +Z, world +X is right on screen
// and world +Y is up; things with a smaller view-space z are nearer and drawn on top.
//
// Coordinates:
//   screen   pixels of the whole output, (0, 0) at the top-left, y down
//   viewport the camera's own rectangle (`viewport`) as 0..1 fractions, (0, 0) at its top-left,
//            y down, so it is linear in screen pixels (a screen movement converts the same way)
//   view     camera space: x right, y up, z forward (distance in front of the camera)
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/base/Rect.h"
#include "engine/render/Ray.h"

namespace Orvane::Engine::Render {

struct OrthographicCamera {
  glm::vec3 position{0.0f, 0.0f, -10.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  // Half the view's height in world units.
  float orthographicSize = 5.0f;
  // Where the camera draws, in screen pixels; normally the whole output.
  Rect viewport{0.0f, 0.0f, 540.0f, 960.0f};
  // Rays start on the near plane; things nearer than it or beyond the far plane are not drawn.
  float nearClip = 0.3f;
  float farClip = 1000.0f;

  // Viewport width over height.
  float Aspect() const;
  // Screen pixels per world unit.
  float PixelsPerUnit() const;
  glm::vec3 Forward() const;
  glm::vec3 Up() const;
  glm::vec3 Right() const;

  // World to view space.
  glm::mat4 ViewMatrix() const;
  // World to (screen x, screen y, view z): what drawing multiplies a model matrix with.
  glm::mat4 WorldToScreenMatrix() const;

  glm::vec3 WorldToView(glm::vec3 world) const;
  glm::vec2 WorldToScreen(glm::vec3 world) const;
  // The world point at screen `screen` lying `viewDepth` units in front of the camera.
  glm::vec3 ScreenToWorld(glm::vec2 screen, float viewDepth) const;
  // The ray through a screen point, from the near plane along the view direction.
  Ray ScreenPointToRay(glm::vec2 screen) const;
  glm::vec2 ScreenToViewportPoint(glm::vec2 screen) const;
  glm::vec2 ViewportToScreenPoint(glm::vec2 viewportPoint) const;
};

}  // namespace Orvane::Engine::Render
