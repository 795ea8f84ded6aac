/*
 * Turns a stage's progress into a slider position and places the ground mask and the miner's X
 * from the slider's handle. SetPercent stores the progress and Refresh derives the rest from it.
 * Each public call goes through EnsureCreated first, so the start position is recorded before
 * anything is read or moved.
 */
#include "game/work_cells/common/OpenerBackground.h"

#include "engine/reflect/Registration.h"

#include <algorithm>

using Orvane::Game::WorkCells::Common::OpenerBackground;

ORVANE_REGISTER_COMPONENT(OpenerBackground, "OpenerBackground") {
  r.Settings(&OpenerBackground::settings)
      .Field("spriteSlider", &OpenerBackground::Settings::spriteSlider)
      .Field("startPercentOpen", &OpenerBackground::Settings::startPercentOpen)
      .Range(0.0, 1.0)
      .Field("groundMaskPoint", &OpenerBackground::Settings::groundMaskPoint)
      .Field("groundMaskOffset", &OpenerBackground::Settings::groundMaskOffset)
      .Field("minerOffset", &OpenerBackground::Settings::minerOffset);
}

namespace Orvane::Game::WorkCells::Common {

void OpenerBackground::EnsureCreated() {
  if (created) return;
  // Set before the work below, so later calls return at once and the start position is taken only
  // once.
  created = true;
  Utils::HorizontalSpriteSlider& slider = settings.spriteSlider.Get();
  slider.SetCurrentPercent(std::clamp(settings.startPercentOpen, 0.0f, 1.0f));
  // Must be read before the bar advances: MinerXOffset subtracts it, so a handle gone from X 2 to
  // X 5 gives 3.
  startHandleWorldPosition = slider.HandleWorldPosition();
  currentPercent = 0.0f;
  const float range = slider.MaxValue() - slider.MinValue();
  currentPercent2SliderPercent = (range - settings.startPercentOpen) / range;
  Refresh();
}

void OpenerBackground::SetPercent(float value) {
  EnsureCreated();
  currentPercent = value;
  Refresh();
}

float OpenerBackground::MinerXOffset() {
  EnsureCreated();
  return settings.spriteSlider->HandleWorldPosition().x - startHandleWorldPosition.x;
}

void OpenerBackground::Refresh() {
  Utils::HorizontalSpriteSlider& slider = settings.spriteSlider.Get();
  slider.SetCurrentPercent(settings.startPercentOpen + currentPercent * currentPercent2SliderPercent);
  const float handleX = slider.HandleWorldPosition().x;
  minerXPosition = handleX + settings.minerOffset;
  Engine::Transform& mask = settings.groundMaskPoint.Get();
  // Only X is replaced; the mask keeps its own Y and Z.
  glm::vec3 maskPosition = mask.Position();
  maskPosition.x = handleX + settings.groundMaskOffset;
  mask.SetPosition(maskPosition);
}

}  // namespace Orvane::Game::WorkCells::Common
