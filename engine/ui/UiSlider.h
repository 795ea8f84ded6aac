#pragma once
// A horizontal bar showing a value between `minValue` and `maxValue`: the background colour over
// the whole rectangle, the fill colour over the share the value covers, from the left. Values
// are clamped into the range. It does not catch pointer events unless `raycastTarget` is set.
#include "engine/core/Event.h"
#include "engine/reflect/Reflection.h"
#include "engine/ui/UiGraphic.h"

namespace Orvane::Engine::UI {

class UiSlider : public UiGraphic {
 public:
  UiSlider() : UiGraphic(false) {}

  struct SliderSettings {
    float value = 0.0f;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    Color backgroundColor = Color::FromBytes(0, 0, 0, 128);
    float cornerRadius = 0.0f;
  };
  float Value() const { return sliderSettings.value; }
  void SetValue(float newValue);
  float MinValue() const { return sliderSettings.minValue; }
  float MaxValue() const { return sliderSettings.maxValue; }
  // The value's share of the range, 0..1.
  float NormalizedValue() const;

  // Raised with the new value when SetValue changes it.
  Event<float> OnValueChanged;

  void Paint(UiPainter& painter, const Rect& rect) override;

 private:
  ORVANE_REFLECTED;
  // Private: the value changes only through SetValue, which clamps it and tells the listeners.
  SliderSettings sliderSettings;
};

}  // namespace Orvane::Engine::UI
