#pragma once
// A logical pointer event, in screen pixels (from the top left, y down).
#include <glm/vec2.hpp>

#include <string>

namespace Orvane::Engine::Input {

enum class PointerEventType { PointerDown, BeginDrag, Drag, EndDrag, Tap };

struct PointerEvent {
  PointerEventType type = PointerEventType::PointerDown;
  // Where the pointer is now.
  glm::vec2 position{0.0f};
  // Where the press began (all events of one press carry it).
  glm::vec2 startPosition{0.0f};
  // Drag: the movement since the previous pointer position.
  glm::vec2 delta{0.0f};
  // Tap: true when the press had become a drag (the release that ends a drag).
  bool dragging = false;

  bool operator==(const PointerEvent&) const = default;
};

// "Tap (12, 30) dragging" and the like, for readable test failures and logs.
std::string Describe(const PointerEvent& event);

}  // namespace Orvane::Engine::Input
