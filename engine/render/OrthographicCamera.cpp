/*
 * Maps points between world, view and screen space for an orthographic camera. World points lose
 * the camera's position, then its rotation, and are scaled about the viewport's centre; the way
 * back undoes those steps in reverse. The scale comes from the viewport's height alone, so a wider
 * viewport shows more world instead of stretching it.
 */
#include "engine/render/OrthographicCamera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Orvane::Engine::Render {

float OrthographicCamera::Aspect() const { return viewport.height > 0.0f ? viewport.width / viewport.height : 1.0f; }

float OrthographicCamera::PixelsPerUnit() const {
  // With the default 960-pixel height and half-height 5, this gives 960 / 10 = 96.
  return orthographicSize > 0.0f ? viewport.height / (2.0f * orthographicSize) : 1.0f;
}

glm::vec3 OrthographicCamera::Forward() const { return rotation * glm::vec3(0.0f, 0.0f, 1.0f); }
glm::vec3 OrthographicCamera::Up() const { return rotation * glm::vec3(0.0f, 1.0f, 0.0f); }
glm::vec3 OrthographicCamera::Right() const { return rotation * glm::vec3(1.0f, 0.0f, 0.0f); }

glm::mat4 OrthographicCamera::ViewMatrix() const {
  // The translation sits on the right so that it applies first: the rotation must turn about the
  // camera, not the world origin.
  return glm::mat4_cast(glm::inverse(rotation)) * glm::translate(glm::mat4(1.0f), -position);
}

glm::mat4 OrthographicCamera::WorldToScreenMatrix() const {
  const float ppu = PixelsPerUnit();
  const glm::vec2 centre = viewport.Center();
  glm::mat4 toScreen(1.0f);  // column-major: [column][row]
  toScreen[0][0] = ppu;
  // Negative because view y points up and screen y down. With the default camera, world (1, 1, 0)
  // lands at (270 + 96, 480 - 96) = (366, 384), and z stays the view depth, 10.
  toScreen[1][1] = -ppu;
  toScreen[3][0] = centre.x;
  toScreen[3][1] = centre.y;
  return toScreen * ViewMatrix();
}

glm::vec3 OrthographicCamera::WorldToView(glm::vec3 world) const { return glm::inverse(rotation) * (world - position); }

glm::vec2 OrthographicCamera::WorldToScreen(glm::vec3 world) const {
  const glm::vec3 view = WorldToView(world);
  const float ppu = PixelsPerUnit();
  const glm::vec2 centre = viewport.Center();
  return {centre.x + view.x * ppu, centre.y - view.y * ppu};
}

glm::vec3 OrthographicCamera::ScreenToWorld(glm::vec2 screen, float viewDepth) const {
  const float ppu = PixelsPerUnit();
  const glm::vec2 centre = viewport.Center();
  const glm::vec3 view{(screen.x - centre.x) / ppu, (centre.y - screen.y) / ppu, viewDepth};
  return position + rotation * view;
}

Ray OrthographicCamera::ScreenPointToRay(glm::vec2 screen) const {
  return {ScreenToWorld(screen, nearClip), glm::normalize(Forward())};
}

glm::vec2 OrthographicCamera::ScreenToViewportPoint(glm::vec2 screen) const {
  return {viewport.width > 0.0f ? (screen.x - viewport.x) / viewport.width : 0.0f,
          viewport.height > 0.0f ? (screen.y - viewport.y) / viewport.height : 0.0f};
}

glm::vec2 OrthographicCamera::ViewportToScreenPoint(glm::vec2 viewportPoint) const {
  return {viewport.x + viewportPoint.x * viewport.width, viewport.y + viewportPoint.y * viewport.height};
}

}  // namespace Orvane::Engine::Render
