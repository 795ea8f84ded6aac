#pragma once
// A tap: a press released without becoming a drag, or (with the dragging flag) the release that ends one.
// Implemented by behaviours; the event system calls it while the behaviour is active and enabled.
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/input/PointerEventData.h"

namespace Orvane::Engine::Input {

// How much a tap at a point means to a handler, for a receiver that gives each tap to one of
// several objects under the finger (the game's input panel): the strongest claim wins, the
// nearest of equal claims.
enum class TapClaim : std::uint8_t {
  // The object itself lies under the finger: the default.
  Object = 0,
  // What lies under the finger is the part of the object that acts on a tap now (a mine's pile
  // of gold, say): the tap is meant for it even through whatever stands in front of it.
  Target = 1,
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& eventData) = 0;
  // The claim on a tap that meets this object at `worldPoint`. Asked just before the tap is
  // given; it must not change anything.
  virtual TapClaim ClaimTap(glm::vec3 worldPoint) const {
    (void)worldPoint;
    return TapClaim::Object;
  }
};

}  // namespace Orvane::Engine::Input
