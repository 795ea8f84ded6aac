#pragma once
// The end of a press that began on the object (released or cancelled).
// Implemented by behaviours; the event system calls it while the behaviour is active and enabled.
#include "engine/input/PointerEventData.h"

namespace Orvane::Engine::Input {

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

}  // namespace Orvane::Engine::Input
