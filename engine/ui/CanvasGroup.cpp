/*
 * Registers the group's settings by name; the 0 to 1 range is given only here, as SetAlpha does
 * not clamp.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/reflect/Registration.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::UI::CanvasGroup, "CanvasGroup") {
  using C = Orvane::Engine::UI::CanvasGroup;
  auto s = r.Settings(&C::settings);
  s.Field("alpha", &C::Settings::alpha).Range(0, 1);
  s.Field("interactable", &C::Settings::interactable);
  s.Field("blocksRaycasts", &C::Settings::blocksRaycasts);
}
