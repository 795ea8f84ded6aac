#pragma once
// Marks the scene's input panel: the object that receives every drag that does not start over an
// interface element or a draggable unit, and every tap that no interface element takes (see
// EventSystem.h). Its handlers are the behaviours on the same object. With several active
// panels, the first in scene order is used.
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflection.h"

namespace Orvane::Engine {
class Scene;
}

namespace Orvane::Engine::Input {

class InputPanel : public Behaviour {
 public:
  InputPanel() { AddRole(ROLE_INPUT_PANEL); }
  // The first active and enabled panel of `scene`, or null.
  static InputPanel* Find(Scene& scene);

 protected:
  bool WantsUpdate() const override { return false; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  ORVANE_REFLECTED;
};

}  // namespace Orvane::Engine::Input
