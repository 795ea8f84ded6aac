#include "engine/ui/CanvasGroup.h"

#include "engine/Registration.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::UI::CanvasGroup, "CanvasGroup") {
  using C = Orvane::Engine::UI::CanvasGroup;
  r.Field("alpha", &C::alpha).Range(0, 1);
  r.Field("interactable", &C::interactable);
  r.Field("blocksRaycasts", &C::blocksRaycasts);
}
