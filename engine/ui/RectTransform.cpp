#include "engine/ui/RectTransform.h"

#include "engine/Registration.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::UI::RectTransform, "RectTransform") {
  using C = Orvane::Engine::UI::RectTransform;
  r.Field("anchorMin", &C::anchorMin);
  r.Field("anchorMax", &C::anchorMax);
  r.Field("pivot", &C::pivot);
  r.Field("anchoredPosition", &C::anchoredPosition);
  r.Field("sizeDelta", &C::sizeDelta);
}

namespace Orvane::Engine::UI {

void RectTransform::SetLayout(const RectLayout& value) {
  anchorMin = value.anchorMin;
  anchorMax = value.anchorMax;
  pivot = value.pivot;
  anchoredPosition = value.anchoredPosition;
  sizeDelta = value.sizeDelta;
}

}  // namespace Orvane::Engine::UI
