#include "engine/input/PointerInput.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

namespace Orvane::Engine::Input {

std::string Describe(const PointerEvent& event) {
  switch (event.type) {
    case PointerEventType::PointerDown: return fmt::format("PointerDown ({}, {})", event.position.x, event.position.y);
    case PointerEventType::BeginDrag:
      return fmt::format("BeginDrag ({}, {}) -> ({}, {})", event.startPosition.x, event.startPosition.y,
                         event.position.x, event.position.y);
    case PointerEventType::Drag:
      return fmt::format("Drag ({}, {}) by ({}, {})", event.position.x, event.position.y, event.delta.x, event.delta.y);
    case PointerEventType::EndDrag: return fmt::format("EndDrag ({}, {})", event.position.x, event.position.y);
    case PointerEventType::Tap:
      return fmt::format("Tap ({}, {}){}", event.position.x, event.position.y, event.dragging ? " dragging" : "");
  }
  return "unknown pointer event";
}

PointerInput::PointerInput(float dragThreshold) : dragThreshold(dragThreshold) {}

void PointerInput::SetDragThreshold(float pixels) { dragThreshold = pixels < 0.0f ? 0.0f : pixels; }

void PointerInput::Emit(PointerEventType type, glm::vec2 delta, bool wasDragging) {
  pending.push_back({type, position, pressPosition, delta, wasDragging});
}

void PointerInput::Press(glm::vec2 at, PointerSource source) {
  ++activityCount;
  if (pressed) return;  // a second source while the first holds the pointer
  pressed = true;
  dragging = false;
  owner = source;
  position = at;
  pressPosition = at;
  Emit(PointerEventType::PointerDown);
}

void PointerInput::MoveTo(glm::vec2 to) {
  glm::vec2 delta = to - position;
  if (delta == glm::vec2(0.0f)) return;
  if (!pressed) {
    position = to;
    return;
  }
  if (!dragging) {
    const glm::vec2 travelled = to - pressPosition;
    if (glm::dot(travelled, travelled) < dragThreshold * dragThreshold) {
      position = to;
      return;
    }
    // The drag begins where the press was, and its first Drag carries the whole way from there:
    // receivers anchor on the press point, so a flick whose press, moves and release come in
    // one frame goes as far as the same gesture spread over many frames.
    dragging = true;
    position = pressPosition;
    Emit(PointerEventType::BeginDrag);
    delta = travelled;
  }
  position = to;
  Emit(PointerEventType::Drag, delta);
}

void PointerInput::Move(glm::vec2 to, PointerSource source) {
  if (pressed && source != owner) return;
  MoveTo(to);
}

void PointerInput::Release(glm::vec2 at, PointerSource source) {
  ++activityCount;
  if (!pressed || source != owner) return;
  MoveTo(at);
  const bool wasDragging = dragging;
  pressed = false;
  dragging = false;
  if (wasDragging) Emit(PointerEventType::EndDrag);
  Emit(PointerEventType::Tap, glm::vec2(0.0f), wasDragging);
}

void PointerInput::Cancel() {
  if (!pressed) return;
  const bool wasDragging = dragging;
  pressed = false;
  dragging = false;
  if (wasDragging) Emit(PointerEventType::EndDrag);
}

void PointerInput::TakeEvents(std::vector<PointerEvent>& out) {
  out.clear();
  out.swap(pending);
}

}  // namespace Orvane::Engine::Input
