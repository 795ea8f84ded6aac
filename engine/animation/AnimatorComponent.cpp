/*
 * Registers the component with its `speed` setting, declared with a minimum of 0, and advances the
 * animator by frame time multiplied by it.
 */
#include "engine/animation/AnimatorComponent.h"

#include "engine/reflect/Registration.h"
#include "engine/core/Time.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::AnimatorComponent, "AnimatorComponent") {
  using C = Orvane::Engine::AnimatorComponent;
  r.Settings(&C::settings).Field("speed", &C::Settings::speed).Min(0);
}

namespace Orvane::Engine {

void AnimatorComponent::Update() { animator.Update(Time::DeltaTime() * settings.speed); }

}  // namespace Orvane::Engine
