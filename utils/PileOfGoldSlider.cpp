#include "utils/PileOfGoldSlider.h"

#include "engine/DebugDraw.h"
#include "engine/Registration.h"

#include <algorithm>

using Orvane::Utils::PileOfGoldSlider;

ORVANE_REGISTER_COMPONENT(PileOfGoldSlider, "PileOfGoldSlider") {
  r.Field("fillSprite", &PileOfGoldSlider::fillSprite);
  r.Field("localMinPoint", &PileOfGoldSlider::localMinPoint);
  r.Field("localMaxPoint", &PileOfGoldSlider::localMaxPoint);
  r.Field("sliderProgress", &PileOfGoldSlider::sliderProgress).Range(0.0, 1.0);
  r.Header("Debug").Field("gizmoSize", &PileOfGoldSlider::gizmoSize).Range(0.0, 1.0);
}

namespace Orvane::Utils {

void PileOfGoldSlider::SetSliderValue(float progress) {
  sliderProgress = std::clamp(progress, 0.0f, 1.0f);
  Refresh();
}

void PileOfGoldSlider::Refresh() {
  const float t = std::clamp(sliderProgress, 0.0f, 1.0f);
  const glm::vec2 at = localMinPoint + (localMaxPoint - localMinPoint) * t;
  fillSprite->GetTransform().SetLocalPosition(glm::vec3(at, 0.0f));
}

void PileOfGoldSlider::OnDrawGizmosSelected() {
  const glm::vec4 green(0.0f, 1.0f, 0.0f, 1.0f);
  const glm::vec4 red(1.0f, 0.0f, 0.0f, 1.0f);
  const Engine::Transform& own = GetTransform();
  const glm::vec3 from = own.TransformPoint(glm::vec3(localMinPoint, 0.0f));
  const glm::vec3 to = own.TransformPoint(glm::vec3(localMaxPoint, 0.0f));
  Engine::DebugDraw::WireSphere(from, gizmoSize, green);
  Engine::DebugDraw::WireSphere(to, gizmoSize, green);
  Engine::DebugDraw::Line(from, to, red);
  const float t = std::clamp(sliderProgress, 0.0f, 1.0f);
  Engine::DebugDraw::WireSphere(from + (to - from) * t, gizmoSize * 0.5f, red);
}

}  // namespace Orvane::Utils
