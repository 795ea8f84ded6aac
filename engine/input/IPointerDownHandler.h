#pragma once
// A press on the object.
// Implemented by behaviours; the event system calls it while the behaviour is active and enabled.
#include "engine/input/PointerEventData.h"

namespace Orvane::Engine::Input {

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

}  // namespace Orvane::Engine::Input
