/*
 * Switches a screen's object on and off and keeps isShowing in step with it.
 */
#include "ui/screens_system/BaseScreen.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Registration.h"

ORVANE_REGISTER_COMPONENT(Orvane::UI::ScreensSystem::BaseScreen<>, "BaseScreen") {}

namespace Orvane::UI::ScreensSystem {

void BaseScreen<void>::Show() {
  isShowing = true;
  GetGameObject().SetActive(true);
}

void BaseScreen<void>::Hide() {
  GetGameObject().SetActive(false);
  isShowing = false;
  // The flag is already false here, so a handler sees the screen as hidden.
  if (OnHidden.HasSubscribers()) OnHidden.Raise(*this);
}

}  // namespace Orvane::UI::ScreensSystem
