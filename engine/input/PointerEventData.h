#pragma once
// What a pointer handler receives: screen pixels from the top-left, y down.
#include <glm/vec2.hpp>

namespace Orvane::Engine::Input {

struct PointerEventData {
  // Where the pointer is.
  glm::vec2 position{0.0f};
  // Where the press began.
  glm::vec2 pressPosition{0.0f};
  // Drags: the movement since the previous pointer position.
  glm::vec2 delta{0.0f};
  // Taps: the release that ends a drag. Drag events: true.
  bool dragging = false;
};

}  // namespace Orvane::Engine::Input
