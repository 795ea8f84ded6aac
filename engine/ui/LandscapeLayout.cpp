/*
 * Registers the fields of the component's `layout` member as its settings, so the landscape layout
 * is described by the same five values as any RectLayout.
 */
#include "engine/ui/LandscapeLayout.h"

#include "engine/reflect/Registration.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::UI::LandscapeLayout, "LandscapeLayout") {
  using Orvane::Engine::UI::RectLayout;
  r.Settings(&Orvane::Engine::UI::LandscapeLayout::layout)
      .Field("anchorMin", &RectLayout::anchorMin)
      .Field("anchorMax", &RectLayout::anchorMax)
      .Field("pivot", &RectLayout::pivot)
      .Field("anchoredPosition", &RectLayout::anchoredPosition)
      .Field("sizeDelta", &RectLayout::sizeDelta);
}
