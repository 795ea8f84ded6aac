#pragma once
// Each pointer move of a drag that began on the object.
// Implemented by behaviours; the event system calls it while the behaviour is active and enabled.
#include "engine/input/PointerEventData.h"

namespace Orvane::Engine::Input {

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& eventData) = 0;
};

}  // namespace Orvane::Engine::Input
