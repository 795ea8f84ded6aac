#pragma once
// The rectangle of an interface element, placed inside its parent element (or its canvas) by a
// RectLayout: anchors, pivot, anchored position and size delta, in y-up reference units (see
// RectLayout.h). The object's local scale scales the element and its children about its pivot;
// its local position is not used. An object without a RectTransform under a canvas passes its
// parent's rectangle on to its children.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/base/Rect.h"
#include "engine/ui/RectLayout.h"

namespace Orvane::Engine::UI {

class RectTransform : public Component {
 public:
  // The level settings: the layout is the record a copy takes; tweens move it at run time.
  RectLayout settings;

  const RectLayout& Layout() const { return settings; }
  void SetLayout(const RectLayout& value) { settings = value; }
  glm::vec2 AnchoredPosition() const { return settings.anchoredPosition; }
  void SetAnchoredPosition(glm::vec2 value) { settings.anchoredPosition = value; }
  glm::vec2 SizeDelta() const { return settings.sizeDelta; }
  void SetSizeDelta(glm::vec2 value) { settings.sizeDelta = value; }
  glm::vec2 AnchorMin() const { return settings.anchorMin; }
  glm::vec2 AnchorMax() const { return settings.anchorMax; }
  void SetAnchors(glm::vec2 min, glm::vec2 max) {
    settings.anchorMin = min;
    settings.anchorMax = max;
  }
  glm::vec2 Pivot() const { return settings.pivot; }
  void SetPivot(glm::vec2 value) { settings.pivot = value; }

  // Where it was last laid out, in screen pixels (the bounding box when it is drawn through a
  // world camera); WasShown is false before its first layout and when it was not drawn.
  Rect ScreenRect() const { return screenRect; }
  bool WasShown() const { return shown; }
  void SetScreenRect(const Rect& rect, bool isShown) {
    screenRect = rect;
    shown = isShown;
  }

 private:
  Rect screenRect;
  bool shown = false;
};

}  // namespace Orvane::Engine::UI
