#pragma once
// Settings for a whole interface subtree: `alpha` multiplies the alpha of everything drawn in it
// (groups nest by multiplying), `interactable` off disables its buttons, `blocksRaycasts` off
// lets pointer events pass through it to what lies below.
#include "engine/Behaviour.h"
#include "engine/Reflection.h"

namespace Orvane::Engine::UI {

class CanvasGroup : public Behaviour {
 public:
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  bool BlocksRaycasts() const { return blocksRaycasts; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace Orvane::Engine::UI
