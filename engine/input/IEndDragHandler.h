#pragma once
// The release (or cancel) that ends a drag that began on the object.
// Implemented by behaviours; the event system calls it while the behaviour is active and enabled.
#include "engine/input/PointerEventData.h"

namespace Orvane::Engine::Input {

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

}  // namespace Orvane::Engine::Input
