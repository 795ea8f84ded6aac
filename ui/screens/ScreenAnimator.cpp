/*
 * Steps the owned animator by the engine's delta time, so playback follows elapsed time rather
 * than frame count.
 */
#include "ui/screens/ScreenAnimator.h"

#include "engine/reflect/Registration.h"
#include "engine/core/Time.h"

ORVANE_REGISTER_COMPONENT(Orvane::UI::Screens::ScreenAnimator, "ScreenAnimator") {}

namespace Orvane::UI::Screens {

void ScreenAnimator::Update() { animator.Update(Engine::Time::DeltaTime()); }

}  // namespace Orvane::UI::Screens
