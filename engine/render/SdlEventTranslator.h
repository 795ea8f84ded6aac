#pragma once
// Turns SDL events into WindowEvents. Mouse coordinates (window points) and finger coordinates
// (0..1 of the window) both become output pixels. Only the left button and the first finger
// down drive the primary pointer; mouse events that SDL synthesizes from touch are dropped, so
// a touch is never seen twice.
#include <SDL.h>

#include <optional>

#include <glm/vec2.hpp>

#include "engine/render/WindowEvent.h"

namespace Orvane::Engine::Render {

class SdlEventTranslator {
 public:
  // The window's size in points and its render output size in pixels.
  void SetSizes(glm::ivec2 windowPoints, glm::ivec2 outputPixels);
  std::optional<WindowEvent> Translate(const SDL_Event& event);

 private:
  glm::vec2 MousePixels(int x, int y) const;
  glm::vec2 FingerPixels(float x, float y) const;

  glm::ivec2 windowPoints{1};
  glm::ivec2 outputPixels{1};
  bool fingerDown = false;
  SDL_FingerID primaryFinger = 0;
};

}  // namespace Orvane::Engine::Render
