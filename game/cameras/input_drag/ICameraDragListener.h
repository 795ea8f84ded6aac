#pragma once
// Receives the input panel's drags and the box the camera's line of sight must stay in.
#include <glm/vec3.hpp>

#include "engine/geometry/Bounds.h"
#include "engine/input/PointerEventData.h"

namespace Orvane::Game::Cameras::InputDrag {

class ICameraDragListener {
 public:
  virtual ~ICameraDragListener() = default;
  virtual void SetDragBounds(const Engine::Bounds& dragBounds, glm::vec3 dragPlaneNormal) = 0;
  virtual void OnDragStart(const Engine::Input::PointerEventData& eventData) = 0;
  virtual void OnDrag(const Engine::Input::PointerEventData& eventData) = 0;
  virtual void OnDragEnd(const Engine::Input::PointerEventData& eventData) = 0;
};

}  // namespace Orvane::Game::Cameras::InputDrag
