#pragma once
// A camera on a scene object: an orthographic view from the object's world position along its
// forward axis (+Z), drawing the world renderers on its layers. The render system draws cameras
// in order of `depth` (lower first, so a higher depth draws over a lower one).
//
// `viewport` is the share of the screen it draws into: (x, y, width, height) as 0..1 fractions
// measured from the screen's top-left. `layers` names the layers it draws; empty draws all.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/base/Color.h"
#include "engine/render/OrthographicCamera.h"

namespace Orvane::Engine {

class Scene;

class Camera : public Behaviour {
 public:
  // Every active and enabled camera of `scene` in drawing order: by depth, lower first, equal
  // depths in scene order. `out` is cleared first. Cameras keep a list of the enabled ones, so
  // this costs the few cameras, not a walk over the scene: it is asked several times a frame.
  static void CollectActive(const Scene& scene, std::vector<Camera*>& out);

  struct Settings {
    float orthographicSize = 5.0f;
    float depth = 0.0f;
    bool clearScreen = true;
    Color clearColor = Color::FromBytes(0x1E, 0x1A, 0x17);
    std::vector<std::string> layers;
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};
    float nearClip = 0.3f;
    float farClip = 1000.0f;
  };
  Settings settings;

  float OrthographicSize() const { return settings.orthographicSize; }
  float Depth() const { return settings.depth; }
  void SetDepth(float value) { settings.depth = value; }
  bool ClearsScreen() const { return settings.clearScreen; }
  Color ClearColor() const { return settings.clearColor; }
  void SetClearColor(Color value) { settings.clearColor = value; }
  const std::vector<std::string>& LayerNames() const { return settings.layers; }
  glm::vec4 Viewport() const { return settings.viewport; }

  // The mask of the layers it draws (names resolved through Layers::Shared(); unknown names draw
  // nothing and are warned about once).
  std::uint32_t CullingMask() const;
  bool DrawsLayer(int layer) const;

  // The camera as it stands now, for a screen of `screenSize` pixels (default: Screen::Size()).
  Render::OrthographicCamera View(glm::vec2 screenSize) const;
  Render::OrthographicCamera View() const;

  // Shorthands through View().
  float Aspect() const;
  Render::Ray ScreenPointToRay(glm::vec2 screen) const;
  glm::vec2 ScreenToViewportPoint(glm::vec2 screen) const;
  glm::vec2 WorldToScreenPoint(glm::vec3 world) const;
  // The world point at `screen` lying `viewDepth` units in front of the camera.
  glm::vec3 ScreenToWorldPoint(glm::vec2 screen, float viewDepth) const;

 protected:
  bool WantsUpdate() const override { return false; }
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Orvane::Engine
