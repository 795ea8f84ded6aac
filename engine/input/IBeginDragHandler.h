#pragma once
// A press that started over the object has moved past the drag threshold.
// Implemented by behaviours; the event system calls it while the behaviour is active and enabled.
#include "engine/input/PointerEventData.h"

namespace Orvane::Engine::Input {

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

}  // namespace Orvane::Engine::Input
