#pragma once
// Draws interface graphics given in an element's layout space (pixels of a screen canvas, or
// the local units of a world canvas; y down) through the 2D affine map that carries that space
// to the screen. Lengths that graphics author in reference units (text sizes, corner radii)
// are multiplied by `unitScale` first. Group alpha multiplies every colour. An axis-aligned
// map (no rotation) uses the canvas's rectangle and text calls; any other map draws polygons
// and transformed text.
#include <string_view>

#include <glm/mat3x3.hpp>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/render/DrawnText.h"
#include "engine/render/TextStyle.h"

namespace Orvane::Engine::Render {
class Canvas;
}

namespace Orvane::Engine::UI {

class UiPainter {
 public:
  UiPainter(Render::Canvas& canvas, const glm::mat3& toScreen, float alpha, float unitScale);

  Render::Canvas& Target() { return canvas; }
  float Alpha() const { return alpha; }
  float UnitScale() const { return unitScale; }
  bool AxisAligned() const;

  glm::vec2 ToScreen(glm::vec2 layoutPoint) const;
  // The screen bounding box of a layout rectangle.
  Rect ToScreen(const Rect& layoutRect) const;

  // `cornerRadius` in reference units.
  void FillRect(const Rect& layoutRect, Color color, float cornerRadius = 0.0f);
  void DrawImage(std::string_view path, const Rect& layoutRect, Color tint);
  // `style.size` in reference units.
  // Tells where the glyphs went (not drawn when nothing was).
  Render::DrawnText DrawText(std::string_view text, const Rect& layoutRect, Render::TextStyle style);
  // The `style.size` (reference units) at which `text` fits inside `layoutRect`: the style's own
  // size when it fits, smaller when it does not, never below the screen's readable pixel size.
  float FittedTextSize(std::string_view text, const Rect& layoutRect, const Render::TextStyle& style);
  // Screen pixels per reference unit of text.
  float TextScale() const;

 private:
  Render::Canvas& canvas;
  glm::mat3 toScreen;
  float alpha;
  float unitScale;
};

}  // namespace Orvane::Engine::UI
