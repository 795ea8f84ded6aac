#include "engine/ui/UiGraphic.h"

#include "engine/Registration.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::UI::UiGraphic, "UiGraphic") {
  using C = Orvane::Engine::UI::UiGraphic;
  r.Field("color", &C::color);
  r.Field("raycastTarget", &C::raycastTarget);
}
