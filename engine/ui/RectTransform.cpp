/*
 * Registers the RectLayout record of RectTransform field by field; the last screen rectangle and
 * the shown flag are run-time state and are not registered.
 */
#include "engine/ui/RectTransform.h"

#include "engine/reflect/Registration.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::UI::RectTransform, "RectTransform") {
  using Orvane::Engine::UI::RectLayout;
  r.Settings(&Orvane::Engine::UI::RectTransform::settings)
      .Field("anchorMin", &RectLayout::anchorMin)
      .Field("anchorMax", &RectLayout::anchorMax)
      .Field("pivot", &RectLayout::pivot)
      .Field("anchoredPosition", &RectLayout::anchoredPosition)
      .Field("sizeDelta", &RectLayout::sizeDelta);
}
