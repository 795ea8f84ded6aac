#pragma once
// A horizontal fill bar in the world, one unit long along the local X axis of the mask's parent
// (from -0.5 to +0.5). A fraction p scales and moves the mask so that it covers the filled part,
// and the handle is the point that the owner places things at. The bar changes only when its
// fraction is set.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflection.h"
#include "engine/core/Transform.h"

namespace Orvane::Utils {

class HorizontalSpriteSlider : public Engine::Behaviour {
 public:
  enum class Direction : std::int32_t { LeftToRight = 0, RightToLeft = 1 };

  // Clamps to 0..1, then refreshes. An unsupported direction throws and changes nothing.
  void SetCurrentPercent(float value);
  float CurrentPercent() const { return currentPercent; }
  // (0, 0, 0) until the first refresh.
  const glm::vec3& HandleWorldPosition() const { return handleWorldPosition; }
  float MaxValue() const { return 1.0f; }
  float MinValue() const { return 0.0f; }

  struct Settings {
    // The mask that reveals the fill sprite; its own transform is scaled and moved.
    Engine::Handle<Engine::Transform> fillSpriteMask;
    Direction sliderDirection = Direction::LeftToRight;
  };
  Settings settings;

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
  void Refresh();

  float currentPercent = 0.0f;
  glm::vec3 handleWorldPosition{0.0f};
};

}  // namespace Orvane::Utils
