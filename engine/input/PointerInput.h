#pragma once
// The primary pointer's state machine. Fed with raw press / move / release events (from the
// window's mouse and touch events, or from a script), it queues logical events:
//   press                          -> PointerDown
//   move to >= threshold from start -> BeginDrag(start, at start), Drag(pos, pos - start)
//   move while dragging            -> Drag(pos, delta)
//   release while dragging         -> [Drag to the release point], EndDrag(pos), Tap(pos, dragging=true)
//   release without a drag         -> Tap(pos, dragging=false)
//   cancel (focus lost) while pressed -> EndDrag(pos) if dragging; never a Tap
// A release at a point other than the last one is treated as a move there first, so a scripted
// press at A and release at B is a drag when B is past the threshold.
// It knows nothing of SDL, so scripts and tests drive it directly.
#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

#include "engine/input/PointerEvent.h"
#include "engine/input/PointerSource.h"

namespace Orvane::Engine::Input {

class PointerInput {
 public:
  // The distance (screen pixels) a press must move before it becomes a drag, at a pixel scale of 1.
  static constexpr float DEFAULT_DRAG_THRESHOLD = 8.0f;

  explicit PointerInput(float dragThreshold = DEFAULT_DRAG_THRESHOLD);

  // The threshold in pixels; the window scales the default by its pixel density.
  void SetDragThreshold(float pixels);
  float DragThreshold() const { return dragThreshold; }

  void Press(glm::vec2 position, PointerSource source = PointerSource::Mouse);
  void Move(glm::vec2 position, PointerSource source = PointerSource::Mouse);
  void Release(glm::vec2 position, PointerSource source = PointerSource::Mouse);
  // Ends a press without a tap (focus loss, a release the window never saw).
  void Cancel();

  // Moves the queued events into `out` (cleared first) and empties the queue; swapping buffers
  // keeps steady frames free of allocations.
  void TakeEvents(std::vector<PointerEvent>& out);
  const std::vector<PointerEvent>& PendingEvents() const { return pending; }

  glm::vec2 Position() const { return position; }
  bool IsPressed() const { return pressed; }
  // Counts presses and releases from any source: who wants to know whether the player has
  // touched the game lately compares it with the count seen before.
  std::uint64_t ActivityCount() const { return activityCount; }
  bool IsDragging() const { return dragging; }
  glm::vec2 PressPosition() const { return pressPosition; }

 private:
  void Emit(PointerEventType type, glm::vec2 delta = glm::vec2(0.0f), bool wasDragging = false);
  void MoveTo(glm::vec2 to);

  float dragThreshold;
  glm::vec2 position{0.0f};
  glm::vec2 pressPosition{0.0f};
  bool pressed = false;
  std::uint64_t activityCount = 0;
  bool dragging = false;
  PointerSource owner = PointerSource::Mouse;
  std::vector<PointerEvent> pending;
};

}  // namespace Orvane::Engine::Input
