#pragma once
// The animation controller of a screen's object: a screen fires its triggers ("upgrade" on the
// unit screen) and this advances it every frame. A screen without one simply skips its
// animation step.
#include "engine/core/Behaviour.h"
#include "engine/animation/Animator.h"

namespace Orvane::UI::Screens {

class ScreenAnimator : public Engine::Behaviour {
 public:
  ScreenAnimator() = default;

  Engine::Animator& Animator() { return animator; }
  const Engine::Animator& Animator() const { return animator; }

 protected:
  void Update() override;

 private:
  Engine::Animator animator;
};

}  // namespace Orvane::UI::Screens
