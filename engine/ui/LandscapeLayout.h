#pragma once
// Another layout of its element for a screen wider than tall: while the screen is landscape the
// element is laid out by `layout` instead of its RectTransform's own, so a phone interface can
// move its panels beside the world instead of over it. The RectTransform's layout is kept and
// comes back when the screen turns portrait again.
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflection.h"
#include "engine/ui/RectLayout.h"

namespace Orvane::Engine::UI {

class LandscapeLayout : public Behaviour {
 public:
  RectLayout layout;

  static bool IsLandscape(float width, float height) { return width > height; }

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
};

}  // namespace Orvane::Engine::UI
