#include "game/work_cells/common/OpenerBackground.h"

#include "engine/Registration.h"

#include <algorithm>

using Orvane::Game::WorkCells::Common::OpenerBackground;

ORVANE_REGISTER_COMPONENT(OpenerBackground, "OpenerBackground") {
  r.Field("spriteSlider", &OpenerBackground::spriteSlider);
  r.Field("startPercentOpen", &OpenerBackground::startPercentOpen).Range(0.0, 1.0);
  r.Field("groundMaskPoint", &OpenerBackground::groundMaskPoint);
  r.Field("groundMaskOffset", &OpenerBackground::groundMaskOffset);
  r.Field("minerOffset", &OpenerBackground::minerOffset);
}

namespace Orvane::Game::WorkCells::Common {

void OpenerBackground::EnsureCreated() {
  if (created) return;
  created = true;
  Utils::HorizontalSpriteSlider& slider = spriteSlider.Get();
  slider.SetCurrentPercent(std::clamp(startPercentOpen, 0.0f, 1.0f));
  startHandleWorldPosition = slider.HandleWorldPosition();
  currentPercent = 0.0f;
  const float range = slider.MaxValue() - slider.MinValue();
  currentPercent2SliderPercent = (range - startPercentOpen) / range;
  Refresh();
}

void OpenerBackground::SetPercent(float value) {
  EnsureCreated();
  currentPercent = value;
  Refresh();
}

float OpenerBackground::MinerXOffset() {
  EnsureCreated();
  return spriteSlider->HandleWorldPosition().x - startHandleWorldPosition.x;
}

void OpenerBackground::Refresh() {
  Utils::HorizontalSpriteSlider& slider = spriteSlider.Get();
  slider.SetCurrentPercent(startPercentOpen + currentPercent * currentPercent2SliderPercent);
  const float handleX = slider.HandleWorldPosition().x;
  minerXPosition = handleX + minerOffset;
  Engine::Transform& mask = groundMaskPoint.Get();
  glm::vec3 maskPosition = mask.Position();
  maskPosition.x = handleX + groundMaskOffset;
  mask.SetPosition(maskPosition);
}

}  // namespace Orvane::Game::WorkCells::Common
