/*
 * Turns anchors, pivot and offsets into screen rectangles and points. The arithmetic runs in y-up
 * pixels measured from the parent's bottom-left corner, and ToScreen flips the result to y-down as
 * the last step; FromScreen undoes that flip for the way back. Anchors follow the parent's size,
 * while anchoredPosition and sizeDelta follow the scale factor.
 */
#include "engine/ui/RectLayout.h"

namespace Orvane::Engine::UI {
namespace {

// Parent-relative y-up coordinates: (0, 0) is the parent's bottom-left corner in pixels.
struct AnchorBox {
  glm::vec2 min;
  glm::vec2 max;
};

AnchorBox AnchorsIn(const RectLayout& layout, const Rect& parent) {
  const glm::vec2 size = parent.Size();
  return {layout.anchorMin * size, layout.anchorMax * size};
}

glm::vec2 ToScreen(glm::vec2 parentUp, const Rect& parent) {
  // In a parent with y 100 and height 200 the bottom is at 300, so a point 50 up lands on screen y
  // 250.
  return {parent.x + parentUp.x, parent.Bottom() - parentUp.y};
}

glm::vec2 FromScreen(glm::vec2 screen, const Rect& parent) { return {screen.x - parent.x, parent.Bottom() - screen.y}; }

}  // namespace

glm::vec2 RectLayout::PivotPoint(const Rect& parent, float scale) const {
  const AnchorBox box = AnchorsIn(*this, parent);
  return ToScreen(box.min + (box.max - box.min) * pivot + anchoredPosition * scale, parent);
}

Rect RectLayout::Resolve(const Rect& parent, float scale) const {
  const AnchorBox box = AnchorsIn(*this, parent);
  const glm::vec2 size = (box.max - box.min) + sizeDelta * scale;
  const glm::vec2 pivotUp = box.min + (box.max - box.min) * pivot + anchoredPosition * scale;
  // A width of 100 with pivot x 0.25 starts 25 pixels left of the pivot point.
  const glm::vec2 bottomLeft = pivotUp - size * pivot;
  // The top edge is taken because a screen rectangle starts at its top and grows downwards.
  const glm::vec2 topLeft = ToScreen({bottomLeft.x, bottomLeft.y + size.y}, parent);
  return {topLeft.x, topLeft.y, size.x, size.y};
}

glm::vec2 RectLayout::AnchoredPositionFor(glm::vec2 screenPoint, const Rect& parent, float scale) const {
  const AnchorBox box = AnchorsIn(*this, parent);
  const glm::vec2 anchorPoint = box.min + (box.max - box.min) * pivot;
  // A zero scale divides by 1 instead, which avoids a division by zero.
  return (FromScreen(screenPoint, parent) - anchorPoint) / (scale == 0.0f ? 1.0f : scale);
}

RectLayout RectLayout::Stretch() {
  RectLayout layout;
  layout.anchorMin = {0.0f, 0.0f};
  layout.anchorMax = {1.0f, 1.0f};
  layout.sizeDelta = {0.0f, 0.0f};
  return layout;
}

RectLayout RectLayout::Fixed(glm::vec2 anchor, glm::vec2 size, glm::vec2 anchoredPosition) {
  RectLayout layout;
  layout.anchorMin = anchor;
  layout.anchorMax = anchor;
  layout.pivot = anchor;
  layout.sizeDelta = size;
  layout.anchoredPosition = anchoredPosition;
  return layout;
}

}  // namespace Orvane::Engine::UI
