/*
 * Keeps a number inside a range, tells listeners when it changes, and paints it as a bar whose
 * filled width is the value's share of the range.
 */
#include "engine/ui/UiSlider.h"

#include <algorithm>

#include "engine/reflect/Registration.h"
#include "engine/render/Canvas.h"
#include "engine/ui/UiPainter.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::UI::UiSlider, "UiSlider") {
  using Settings = Orvane::Engine::UI::UiSlider::SliderSettings;
  r.Base<Orvane::Engine::UI::UiGraphic>();
  r.Settings(&Orvane::Engine::UI::UiSlider::sliderSettings)
      .Field("value", &Settings::value)
      .Field("minValue", &Settings::minValue)
      .Field("maxValue", &Settings::maxValue)
      .Field("backgroundColor", &Settings::backgroundColor)
      .Field("cornerRadius", &Settings::cornerRadius)
      .Min(0);
}

namespace Orvane::Engine::UI {

void UiSlider::SetValue(float newValue) {
  // The bounds may be stored in either order, while std::clamp needs the low one first.
  const float low = std::min(sliderSettings.minValue, sliderSettings.maxValue);
  const float high = std::max(sliderSettings.minValue, sliderSettings.maxValue);
  newValue = std::clamp(newValue, low, high);
  // Setting the current value again, or one that clamps to it, raises no event.
  if (newValue == sliderSettings.value) return;
  sliderSettings.value = newValue;
  OnValueChanged.Raise(sliderSettings.value);
}

float UiSlider::NormalizedValue() const {
  const SliderSettings& s = sliderSettings;
  // Equal bounds would divide by zero below.
  if (s.maxValue == s.minValue) return 0.0f;
  // Swapped bounds still work: from 10 to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
  return std::clamp((s.value - s.minValue) / (s.maxValue - s.minValue), 0.0f, 1.0f);
}

void UiSlider::Paint(UiPainter& painter, const Rect& rect) {
  painter.FillRect(rect, sliderSettings.backgroundColor, sliderSettings.cornerRadius);
  const Rect filled{rect.x, rect.y, rect.width * NormalizedValue(), rect.height};
  if (filled.IsEmpty()) return;
  // With round corners the whole bar is filled and clipped at the share, so its left corners match
  // the background's and the cut edge stays straight.
  if (sliderSettings.cornerRadius > 0.0f && painter.AxisAligned()) {
    painter.Target().PushClip(painter.ToScreen(filled));
    painter.FillRect(rect, DrawColor(), sliderSettings.cornerRadius);
    painter.Target().PopClip();
  } else {
    painter.FillRect(filled, DrawColor(), sliderSettings.cornerRadius);
  }
}

}  // namespace Orvane::Engine::UI
