/*
 * Registers the colour and pointer flag that graphics share; the run-time tint is not registered.
 */
#include "engine/ui/UiGraphic.h"

#include "engine/reflect/Registration.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::UI::UiGraphic, "UiGraphic") {
  using C = Orvane::Engine::UI::UiGraphic;
  auto s = r.Settings(&C::settings);
  s.Field("color", &C::Settings::color);
  s.Field("raycastTarget", &C::Settings::raycastTarget);
}
