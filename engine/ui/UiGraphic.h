#pragma once
// The base of interface elements that draw: a colour and whether the element catches pointer
// events (`raycastTarget`). A graphic draws over its element's rectangle; a button tints it
// (the tint multiplies the colour) to show pressed and disabled looks.
#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Reflection.h"

namespace Orvane::Engine::UI {

class UiPainter;

class UiGraphic : public Behaviour {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  bool RaycastTarget() const { return raycastTarget; }
  void SetRaycastTarget(bool value) { raycastTarget = value; }
  Color Tint() const { return tint; }
  void SetTint(Color value) { tint = value; }
  // The colour drawn: colour times tint, channel by channel.
  Color DrawColor() const { return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a}; }

  // Draws the graphic over `rect` (layout space of `painter`).
  virtual void Paint(UiPainter& painter, const Rect& rect) = 0;

 protected:
  UiGraphic() = default;
  UiGraphic(const UiGraphic&) = default;
  explicit UiGraphic(bool catchesPointer) : raycastTarget(catchesPointer) {}
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
  Color color = Color::WHITE;
  bool raycastTarget = true;
  Color tint = Color::WHITE;
};

}  // namespace Orvane::Engine::UI
