#pragma once
// The visible pile of gold: moves its fill sprite between two local points by a progress from
// 0 to 1. It changes only when its progress is set.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflection.h"

namespace Orvane::Utils {

class PileOfGoldSlider : public Engine::Behaviour {
 public:
  // Clamps to 0..1, then refreshes.
  void SetSliderValue(float progress);
  float SliderProgress() const { return settings.sliderProgress; }

  struct Settings {
    Engine::Handle<Engine::GameObject> fillSprite;
    glm::vec2 localMinPoint{0.0f};
    glm::vec2 localMaxPoint{0.0f, 1.0f};
    float sliderProgress = 0.0f;
    float gizmoSize = 0.1f;
  };
  Settings settings;

 protected:
  bool WantsUpdate() const override { return false; }
  // An edit in the editor moves the fill at once.
  void OnValidate() override {
    if (settings.fillSprite.TryGet()) Refresh();
  }
  // Editor-only, while selected: the two points (green), the line between them (red) and the
  // point of the current progress (red, half size), in the slider's own space.
  void OnDrawGizmosSelected() override;

 private:
  ORVANE_REFLECTED;
  void Refresh();
};

}  // namespace Orvane::Utils
