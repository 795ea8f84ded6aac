/*
 * Turns pointer movement into a target position and moves the camera there over the following
 * frames. Start fixes the camera's plane and measures the view. OnDragStart then seeds the target
 * from the camera's present position, OnDrag shifts it by the movement converted to world units,
 * and Update moves the camera towards a clamped copy of it. The target is the only link between
 * the input calls and Update, and while it is empty Update does nothing.
 */
#include "game/cameras/input_drag/CameraDragHandler.h"

#include "engine/core/GameObject.h"
#include "engine/base/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/core/Time.h"
#include "engine/geometry/SmoothDamp.h"
#include "engine/input/EventSystem.h"
#include "engine/scene_render/Screen.h"

ORVANE_REGISTER_COMPONENT(Orvane::Game::Cameras::InputDrag::CameraDragHandler, "CameraDragHandler") {
  using C = Orvane::Game::Cameras::InputDrag::CameraDragHandler;
  r.Settings(&C::settings)
      .Field("dragCamera", &C::Settings::dragCamera)
      .Tooltip("empty: the camera on the same object")
      .Field("dragSpeed", &C::Settings::dragSpeed)
      .Min(0)
      .Field("dragSmoothTime", &C::Settings::dragSmoothTime)
      .Min(0);
}

namespace Orvane::Game::Cameras::InputDrag {

void CameraDragHandler::Start() {
  if (!settings.dragCamera) {
    settings.dragCamera = GetComponent<Engine::Camera>();
    if (!settings.dragCamera)
      Engine::Log::Error("CameraDragHandler on {} needs a camera on its object", GetGameObject().Path());
  }
  Engine::Camera& camera = settings.dragCamera.Get();
  cameraTransform = camera.GetTransform();
  // Taken once from the starting pose. ClampDragPos projects back onto this plane, so clamping
  // does not change the camera's depth.
  cameraPlane = Engine::Plane(cameraTransform->Forward(), cameraTransform->Position());
  ViewResized();
}

void CameraDragHandler::ViewResized() {
  const Engine::Camera* camera = settings.dragCamera.TryGet();
  if (!camera) return;
  const float height = 2.0f * camera->OrthographicSize();
  // The orthographic size is half the view's height: a size of 5 with an aspect of 2 gives a view
  // 20 wide and 10 high.
  originZoomSize = glm::vec2(height * camera->Aspect(), height);
  zoomSizeScreen = Engine::Screen::Size();
}

void CameraDragHandler::RestorePosition(glm::vec3 position) {
  if (!cameraTransform) return;
  cameraTransform->SetPosition(position);
  // Only an existing target is moved. Filling an empty one would wake Update before any drag has
  // started. With the target on the new position and the velocity at zero, the smoothing has
  // nothing left to carry on.
  if (camDragTargetPos) camDragTargetPos = position;
  dragVelocity = glm::vec3(0.0f);
}

void CameraDragHandler::SetDragBounds(const Engine::Bounds& bounds, glm::vec3 dragPlaneNormal) {
  dragBounds = bounds;
  // The plane runs through the middle of the box, so ClampDragPos tests the line of sight at the
  // box's centre depth.
  dragBoundsPlane = Engine::Plane(dragPlaneNormal, bounds.center);
}

glm::vec3 CameraDragHandler::PointerPosition(const Engine::Input::PointerEventData& eventData) const {
  // The primary pointer as the input system sees it, not as the event carried it.
  if (const auto* events = Engine::Input::EventSystem::Current()) return glm::vec3(events->PointerPosition(), 0.0f);
  return glm::vec3(eventData.position, 0.0f);
}

void CameraDragHandler::OnDragStart(const Engine::Input::PointerEventData& eventData) {
  if (Engine::Screen::Size() != zoomSizeScreen) ViewResized();
  previousDragPos = PointerPosition(eventData);
  // Starting from where the camera is now drops any distance still left over from the previous
  // drag.
  camDragTargetPos = cameraTransform ? cameraTransform->Position() : GetTransform().Position();
}

void CameraDragHandler::OnDrag(const Engine::Input::PointerEventData& eventData) {
  const glm::vec3 p = PointerPosition(eventData);
  const glm::vec3 delta = p - previousDragPos;
  // Stored before the early returns below, so a movement that is skipped is not added to the next
  // one.
  previousDragPos = p;
  if (!cameraTransform) return;
  // Screen pixels run downwards; the viewport's y is turned to run upwards, so that a finger
  // moving up moves the camera down and the world up with the finger.
  // A movement, not a point: it scales by the view's size but does not shift by its corner (a
  // camera drawing into part of the screen).
  const Engine::Rect view = settings.dragCamera->View().viewport;
  // Guards the divisions that follow against a view without area.
  if (view.width <= 0.0f || view.height <= 0.0f) return;
  const glm::vec2 v(delta.x / view.width, -delta.y / view.height);
  // With a view of 1000 by 500 pixels showing 20 by 10 units, a pointer moving 100 pixels right
  // gives v.x = 0.1 and an offset of -2: the camera goes 2 units left.
  const glm::vec3 localOffset(-v.x * originZoomSize.x, -v.y * originZoomSize.y, 0.0f);
  const glm::vec3 worldOffset = cameraTransform->Rotation() * (cameraTransform->LossyScale() * localOffset);
  if (camDragTargetPos) *camDragTargetPos += worldOffset;
}

void CameraDragHandler::OnDragEnd(const Engine::Input::PointerEventData&) {}

void CameraDragHandler::Update() {
  if (!camDragTargetPos || !cameraTransform) return;
  // Only the goal is clamped, not the stored target. Movement past the bounds therefore adds up
  // within a drag and has to be dragged back before the camera leaves the edge.
  const glm::vec3 goal = ClampDragPos(*camDragTargetPos);
  cameraTransform->SetPosition(Engine::SmoothDamp(cameraTransform->Position(), goal, dragVelocity,
                                                  settings.dragSmoothTime, settings.dragSpeed,
                                                  Engine::Time::DeltaTime()));
}

glm::vec3 CameraDragHandler::ClampDragPos(glm::vec3 targetPos) const {
  const glm::vec3 forward = cameraTransform->Forward();
  float enter = 0.0f;
  dragBoundsPlane.Raycast(Engine::Render::Ray{targetPos, forward}, enter);
  const glm::vec3 point = targetPos + forward * enter;
  if (dragBounds.Contains(point)) return targetPos;
  // The nearest point of the box lies at the box's depth, so it is projected onto the camera's
  // plane to become a camera position again.
  return cameraPlane.ClosestPointOnPlane(dragBounds.ClosestPoint(point));
}

}  // namespace Orvane::Game::Cameras::InputDrag
