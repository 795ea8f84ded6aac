#pragma once
// Where a label was last drawn: the screen rectangle its glyphs covered and the pixel size
// they were drawn at (the font's height on screen). A label that was not drawn (empty, fully
// transparent, clipped away or too small) has a pixel size of 0.
#include "engine/base/Rect.h"

namespace Orvane::Engine::Render {

struct DrawnText {
  Rect rect;
  float pixelSize = 0.0f;

  bool WasDrawn() const { return pixelSize > 0.0f; }
};

}  // namespace Orvane::Engine::Render
