#include "engine/ui/UiSlider.h"

#include <algorithm>

#include "engine/Registration.h"
#include "engine/render/Canvas.h"
#include "engine/ui/UiPainter.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::UI::UiSlider, "UiSlider") {
  using C = Orvane::Engine::UI::UiSlider;
  r.Base<Orvane::Engine::UI::UiGraphic>();
  r.Field("value", &C::value);
  r.Field("minValue", &C::minValue);
  r.Field("maxValue", &C::maxValue);
  r.Field("backgroundColor", &C::backgroundColor);
  r.Field("cornerRadius", &C::cornerRadius).Min(0);
}

namespace Orvane::Engine::UI {

void UiSlider::SetValue(float newValue) {
  const float low = std::min(minValue, maxValue);
  const float high = std::max(minValue, maxValue);
  newValue = std::clamp(newValue, low, high);
  if (newValue == value) return;
  value = newValue;
  OnValueChanged.Raise(value);
}

float UiSlider::NormalizedValue() const {
  if (maxValue == minValue) return 0.0f;
  return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void UiSlider::Paint(UiPainter& painter, const Rect& rect) {
  painter.FillRect(rect, backgroundColor, cornerRadius);
  const Rect filled{rect.x, rect.y, rect.width * NormalizedValue(), rect.height};
  if (filled.IsEmpty()) return;
  if (cornerRadius > 0.0f && painter.AxisAligned()) {
    painter.Target().PushClip(painter.ToScreen(filled));
    painter.FillRect(rect, DrawColor(), cornerRadius);
    painter.Target().PopClip();
  } else {
    painter.FillRect(filled, DrawColor(), cornerRadius);
  }
}

}  // namespace Orvane::Engine::UI
