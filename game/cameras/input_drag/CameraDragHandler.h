#pragma once
// Pans an orthographic camera with the input panel's drags. A drag moves a target position so
// that the world under the finger follows it; every frame the camera eases towards the target
// by critically damped smoothing, clamped so that its line of sight meets the drag bounds'
// plane inside the box, and stays in the plane it started in. Idle (the camera where the scene
// put it) until the first drag starts.
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/geometry/Bounds.h"
#include "engine/geometry/Plane.h"
#include "engine/scene_render/Camera.h"
#include "game/cameras/input_drag/ICameraDragListener.h"

namespace Orvane::Game::Cameras::InputDrag {

class CameraDragHandler : public Engine::Behaviour, public ICameraDragListener {
 public:
  void SetDragBounds(const Engine::Bounds& dragBounds, glm::vec3 dragPlaneNormal) override;
  void OnDragStart(const Engine::Input::PointerEventData& eventData) override;
  void OnDrag(const Engine::Input::PointerEventData& eventData) override;
  void OnDragEnd(const Engine::Input::PointerEventData& eventData) override;

  // The handler's level data; a copy takes these and stays idle until its first drag.
  struct Settings {
    Engine::Handle<Engine::Camera> dragCamera;
    float dragSpeed = 50.0f;
    float dragSmoothTime = 0.15f;
  };
  Settings settings;

  // Where the camera is heading; empty until the first drag.
  const std::optional<glm::vec3>& DragTarget() const { return camDragTargetPos; }
  // A saved game's camera position: the camera is put there at rest.
  void RestorePosition(glm::vec3 position);
  // The view's width and height in world units, by which a drag across the screen pans. Taken
  // once, when the handler is first updated, and again only when the view changes size: a
  // window resized (noticed at the next drag start), or a camera fitted to the window, whose fit
  // calls ViewResized after changing the camera's size.
  glm::vec2 OriginZoomSize() const { return originZoomSize; }
  void ViewResized();

 protected:
  void Start() override;
  void Update() override;

 private:
  ORVANE_REFLECTED;
  glm::vec3 ClampDragPos(glm::vec3 targetPos) const;
  glm::vec3 PointerPosition(const Engine::Input::PointerEventData& eventData) const;

  Engine::Handle<Engine::Transform> cameraTransform;
  Engine::Plane cameraPlane;
  glm::vec2 originZoomSize{0.0f};
  glm::vec2 zoomSizeScreen{0.0f};  // the screen's size when originZoomSize was taken
  glm::vec3 previousDragPos{0.0f};
  std::optional<glm::vec3> camDragTargetPos;
  glm::vec3 dragVelocity{0.0f};
  Engine::Bounds dragBounds;
  Engine::Plane dragBoundsPlane;
};

}  // namespace Orvane::Game::Cameras::InputDrag
