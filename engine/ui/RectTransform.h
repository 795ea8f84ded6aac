#pragma once
// The rectangle of an interface element, placed inside its parent element (or its canvas) by a
// RectLayout: anchors, pivot, anchored position and size delta, in y-up reference units (see
// RectLayout.h). The object's local scale scales the element and its children about its pivot;
// its local position is not used. An object without a RectTransform under a canvas passes its
// parent's rectangle on to its children.
#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Reflection.h"
#include "engine/ui/RectLayout.h"

namespace Orvane::Engine::UI {

class RectTransform : public Component {
 public:
  RectTransform() = default;
  RectTransform(const RectTransform& other)
      : Component(other),
        anchorMin(other.anchorMin),
        anchorMax(other.anchorMax),
        pivot(other.pivot),
        anchoredPosition(other.anchoredPosition),
        sizeDelta(other.sizeDelta) {}

  RectLayout Layout() const { return {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta}; }
  void SetLayout(const RectLayout& value);
  glm::vec2 AnchoredPosition() const { return anchoredPosition; }
  void SetAnchoredPosition(glm::vec2 value) { anchoredPosition = value; }
  glm::vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(glm::vec2 value) { sizeDelta = value; }
  glm::vec2 AnchorMin() const { return anchorMin; }
  glm::vec2 AnchorMax() const { return anchorMax; }
  void SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  glm::vec2 Pivot() const { return pivot; }
  void SetPivot(glm::vec2 value) { pivot = value; }

  // Where it was last laid out, in screen pixels (the bounding box when it is drawn through a
  // world camera); WasShown is false before its first layout and when it was not drawn.
  Rect ScreenRect() const { return screenRect; }
  bool WasShown() const { return shown; }
  void SetScreenRect(const Rect& rect, bool isShown) {
    screenRect = rect;
    shown = isShown;
  }

 private:
  ORVANE_REFLECTED;
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0.0f, 0.0f};
  glm::vec2 sizeDelta{100.0f, 100.0f};
  Rect screenRect;
  bool shown = false;
};

}  // namespace Orvane::Engine::UI
