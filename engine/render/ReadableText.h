#pragma once
// The smallest text a player can read on a screen, in pixels: 14 on the reference phone screen
// (540 x 960), shrinking with a smaller screen but never below 11. Every label is drawn at least
// this large: world text that the camera makes smaller, and interface labels that shrink to fit
// their box, stop here.
#include <algorithm>

#include <glm/vec2.hpp>

namespace Orvane::Engine::Render {

inline constexpr float READABLE_PIXELS_AT_REFERENCE = 14.0f;
inline constexpr float READABLE_PIXELS_FLOOR = 11.0f;
inline constexpr glm::vec2 READABLE_REFERENCE_SCREEN{540.0f, 960.0f};

inline float ReadablePixels(glm::vec2 screen) {
  // Portrait or landscape alike: the screen's short side against the reference's.
  const float shortSide = std::min(screen.x, screen.y);
  const float longSide = std::max(screen.x, screen.y);
  const float scale = std::min(shortSide / READABLE_REFERENCE_SCREEN.x, longSide / READABLE_REFERENCE_SCREEN.y);
  return std::max(READABLE_PIXELS_FLOOR, std::min(READABLE_PIXELS_AT_REFERENCE, READABLE_PIXELS_AT_REFERENCE * scale));
}

}  // namespace Orvane::Engine::Render
