#pragma once
// An interface element's rectangle, placed relative to its parent's rectangle the way interface
// layouts are usually authored.
//
// Conventions. The values of a RectLayout are y-up, as interface data are authored: anchor and
// pivot (0, 0) are the parent's / element's bottom-left corner, (1, 1) the top-right, and a
// positive anchoredPosition.y moves the element up. anchoredPosition and sizeDelta are in
// reference units (see CanvasScaler) and are multiplied by the scale factor. The resolved
// rectangles are screen pixels, top-left origin, y down (engine/base/Rect.h).
//
//   anchor box   = the parent's rectangle between anchorMin and anchorMax
//   size         = anchor box size + sizeDelta * scale
//   pivot point  = the anchor box's point at `pivot` + anchoredPosition * scale
//   rectangle    = size, placed so that its own point at `pivot` is the pivot point
// With anchorMin == anchorMax the element has the fixed size sizeDelta; with anchors (0,0)-(1,1)
// and sizeDelta 0 it fills its parent.
#include <glm/vec2.hpp>

#include "engine/base/Rect.h"

namespace Orvane::Engine::UI {

struct RectLayout {
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0.0f, 0.0f};
  glm::vec2 sizeDelta{100.0f, 100.0f};

  // The element's screen rectangle inside `parent` (screen pixels) at `scale` pixels per unit.
  Rect Resolve(const Rect& parent, float scale = 1.0f) const;
  // The screen point of the pivot (where the element "is"), y down.
  glm::vec2 PivotPoint(const Rect& parent, float scale = 1.0f) const;
  // The anchoredPosition that puts the pivot at `screenPoint`; the inverse of PivotPoint.
  glm::vec2 AnchoredPositionFor(glm::vec2 screenPoint, const Rect& parent, float scale = 1.0f) const;

  // A layout filling its parent.
  static RectLayout Stretch();
  // A fixed-size layout anchored at one point of the parent (pivot at the same point).
  static RectLayout Fixed(glm::vec2 anchor, glm::vec2 size, glm::vec2 anchoredPosition = glm::vec2(0.0f));
};

}  // namespace Orvane::Engine::UI
