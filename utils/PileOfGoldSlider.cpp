/*
 * Places the fill sprite by linear interpolation between two configured points. The progress lives
 * in the settings, so setter calls and editor edits go through the same refresh.
 */
#include "utils/PileOfGoldSlider.h"

#include "engine/render/DebugDraw.h"
#include "engine/reflect/Registration.h"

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
  // Clamped again because OnValidate comes here with the edited setting, without passing through
  // SetSliderValue.
  const float t = std::clamp(settings.sliderProgress, 0.0f, 1.0f);
  // With the default points (0, 0) and (0, 1), a progress of 0.25 puts the sprite at (0, 0.25).
  const glm::vec2 at = settings.localMinPoint + (settings.localMaxPoint - settings.localMinPoint) * t;
  settings.fillSprite->GetTransform().SetLocalPosition(glm::vec3(at, 0.0f));
}

void PileOfGoldSlider::OnDrawGizmosSelected() {
  const glm::vec4 green(0.0f, 1.0f, 0.0f, 1.0f);
  const glm::vec4 red(1.0f, 0.0f, 0.0f, 1.0f);
  // The sprite is placed in its parent's space but the gizmos use this object's, so the two agree
  // when the sprite is a direct child of the slider.
  const Engine::Transform& own = GetTransform();
  const glm::vec3 from = own.TransformPoint(glm::vec3(settings.localMinPoint, 0.0f));
  const glm::vec3 to = own.TransformPoint(glm::vec3(settings.localMaxPoint, 0.0f));
  Engine::DebugDraw::WireSphere(from, settings.gizmoSize, green);
  Engine::DebugDraw::WireSphere(to, settings.gizmoSize, green);
  Engine::DebugDraw::Line(from, to, red);
  const float t = std::clamp(settings.sliderProgress, 0.0f, 1.0f);
  Engine::DebugDraw::WireSphere(from + (to - from) * t, settings.gizmoSize * 0.5f, red);
}

}  // namespace Orvane::Utils
