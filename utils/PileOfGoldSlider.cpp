#include "utils/PileOfGoldSlider.h"

#include "engine/Registration.h"

#include <algorithm>

using Orvane::Utils::PileOfGoldSlider;

ORVANE_REGISTER_COMPONENT(PileOfGoldSlider, "PileOfGoldSlider") {
  auto s = r.Settings(&PileOfGoldSlider::settings);
  s.Field("fillSprite", &PileOfGoldSlider::Settings::fillSprite);
  s.Field("localMinPoint", &PileOfGoldSlider::Settings::localMinPoint);
  s.Field("localMaxPoint", &PileOfGoldSlider::Settings::localMaxPoint);
  s.Field("sliderProgress", &PileOfGoldSlider::Settings::sliderProgress).Range(0.0, 1.0);
  s.Header("Debug").Field("gizmoSize", &PileOfGoldSlider::Settings::gizmoSize).Range(0.0, 1.0);
}

namespace Orvane::Utils {

void PileOfGoldSlider::SetSliderValue(float progress) {
  settings.sliderProgress = std::clamp(progress, 0.0f, 1.0f);
  Refresh();
}

void PileOfGoldSlider::Refresh() {
  const float t = std::clamp(settings.sliderProgress, 0.0f, 1.0f);
  const glm::vec2 at = settings.localMinPoint + (settings.localMaxPoint - settings.localMinPoint) * t;
  settings.fillSprite->GetTransform().SetLocalPosition(glm::vec3(at, 0.0f));
}

}  // namespace Orvane::Utils
