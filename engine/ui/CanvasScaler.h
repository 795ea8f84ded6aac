#pragma once
// Scales the interface with the screen: the interface is authored for a reference resolution
// (540 x 960, phone portrait) and drawn at scale = 2^lerp(log2(w / refW), log2(h / refH), match),
// where match 0 follows the width, 1 the height, and values between blend them in log space.
// The root rectangle is the whole screen; child layouts multiply their units by ScaleFactor.
#include <glm/vec2.hpp>

#include "engine/base/Rect.h"

namespace Orvane::Engine::UI {

struct CanvasScaler {
  static constexpr glm::vec2 DEFAULT_REFERENCE_RESOLUTION{540.0f, 960.0f};

  glm::vec2 referenceResolution = DEFAULT_REFERENCE_RESOLUTION;
  // 0 = match the width, 1 = match the height.
  float matchWidthOrHeight = 0.0f;

  // Pixels per reference unit on a screen of `screenSize` pixels.
  float ScaleFactor(glm::vec2 screenSize) const;
  // The screen rectangle in pixels: the parent of every top-level element.
  Rect RootRect(glm::vec2 screenSize) const { return {0.0f, 0.0f, screenSize.x, screenSize.y}; }
  // The screen's size in reference units.
  glm::vec2 CanvasSize(glm::vec2 screenSize) const { return screenSize / ScaleFactor(screenSize); }
};

}  // namespace Orvane::Engine::UI
