#pragma once
// The opened-area background of a cell: maps a stage's progress (0 at the start, 1 when done)
// onto a fill bar, moves a ground mask with the bar's handle and tells where the digging worker
// stands. Progress 0 shows the bar at startPercentOpen, progress 1 shows it full.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflection.h"
#include "engine/core/Transform.h"
#include "utils/HorizontalSpriteSlider.h"

namespace Orvane::Game::WorkCells::Common {

class OpenerBackground : public Engine::Behaviour {
 public:
  void SetPercent(float value);
  float MinerXPosition() {
    EnsureCreated();
    return minerXPosition;
  }
  // How far the front has moved along X since progress 0.
  float MinerXOffset();

  // The background's level data; a copy takes these and is created afresh.
  struct Settings {
    Engine::Handle<Utils::HorizontalSpriteSlider> spriteSlider;
    float startPercentOpen = 0.0f;
    Engine::Handle<Engine::Transform> groundMaskPoint;
    float groundMaskOffset = 0.0f;
    float minerOffset = 0.0f;
  };
  Settings settings;

 protected:
  // The creation step runs when the object first wakes, or at the first use if that comes first
  // (a background laid out inactive in the level).
  void Awake() override { EnsureCreated(); }
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
  void EnsureCreated();
  void Refresh();

  float currentPercent2SliderPercent = 1.0f;
  float currentPercent = 0.0f;
  glm::vec3 startHandleWorldPosition{0.0f};
  float minerXPosition = 0.0f;
  bool created = false;
};

}  // namespace Orvane::Game::WorkCells::Common
