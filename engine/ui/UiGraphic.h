#pragma once
// The base of interface elements that draw: a colour and whether the element catches pointer
// events (`raycastTarget`). A graphic draws over its element's rectangle; a button tints it
// (the tint multiplies the colour) to show pressed and disabled looks.
#include "engine/core/Behaviour.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"

namespace Orvane::Engine::UI {

class UiPainter;

class UiGraphic : public Behaviour {
 public:
  struct Settings {
    Color color = Color::WHITE;
    bool raycastTarget = true;
  };
  Settings settings;

  Color GetColor() const { return settings.color; }
  // Widgets recolour their graphics while the game runs (a full pile's fill, say).
  void SetColor(Color value) { settings.color = value; }
  bool RaycastTarget() const { return settings.raycastTarget; }
  Color Tint() const { return tint; }
  void SetTint(Color value) { tint = value; }
  // The colour drawn: colour times tint, channel by channel.
  Color DrawColor() const {
    const Color& color = settings.color;
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
  }

  // Draws the graphic over `rect` (layout space of `painter`).
  virtual void Paint(UiPainter& painter, const Rect& rect) = 0;

 protected:
  UiGraphic() = default;
  explicit UiGraphic(bool catchesPointer) { settings.raycastTarget = catchesPointer; }
  bool WantsUpdate() const override { return false; }

 private:
  // The look a button gives the graphic it targets (pressed, disabled): state of the running
  // game, not a setting, so a copy starts untinted until its button tints it.
  Color tint = Color::WHITE;
};

}  // namespace Orvane::Engine::UI
