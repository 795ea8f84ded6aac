#pragma once
// Clips the element's children (not the element's own graphics) to its rectangle: fill bars
// show only the part of their sprite inside it, scrolled content stays in its frame. Pointer
// events outside the rectangle do not reach the clipped children either.
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflection.h"

namespace Orvane::Engine::UI {

class UiMask : public Behaviour {
 protected:
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
};

}  // namespace Orvane::Engine::UI
