#pragma once
// Settings for a whole interface subtree: `alpha` multiplies the alpha of everything drawn in it
// (groups nest by multiplying), `interactable` off disables its buttons, `blocksRaycasts` off
// lets pointer events pass through it to what lies below.
#include "engine/core/Behaviour.h"

namespace Orvane::Engine::UI {

class CanvasGroup : public Behaviour {
 public:
  struct Settings {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  Settings settings;

  float Alpha() const { return settings.alpha; }
  // Fades move it while the game runs.
  void SetAlpha(float value) { settings.alpha = value; }
  bool Interactable() const { return settings.interactable; }
  void SetInteractable(bool value) { settings.interactable = value; }
  bool BlocksRaycasts() const { return settings.blocksRaycasts; }
  void SetBlocksRaycasts(bool value) { settings.blocksRaycasts = value; }

 protected:
  bool WantsUpdate() const override { return false; }
};

}  // namespace Orvane::Engine::UI
