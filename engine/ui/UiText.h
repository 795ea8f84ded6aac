#pragma once
// A text label over its element's rectangle: `fontSize` reference units, aligned within the
// rectangle, with <color=#RRGGBB>...</color> mark-up and '\n' line breaks. It does not catch
// pointer events unless `raycastTarget` is set.
#include <string>
#include <string_view>

#include "engine/render/DrawnText.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/UiGraphic.h"

namespace Orvane::Engine::UI {

class UiText : public UiGraphic {
 public:
  struct TextSettings {
    std::string text;
    float fontSize = 28.0f;
    bool bold = false;
    Render::HorizontalAlignment horizontal = Render::HorizontalAlignment::Center;
    Render::VerticalAlignment vertical = Render::VerticalAlignment::Middle;
    float lineSpacing = 1.0f;
  };
  TextSettings textSettings;

  UiText() : UiGraphic(false) {}

  const std::string& Text() const { return textSettings.text; }
  // Reuses the label's storage, so rewriting a number every frame does not allocate.
  void SetText(std::string_view value) { textSettings.text.assign(value); }
  float FontSize() const { return textSettings.fontSize; }

  void Paint(UiPainter& painter, const Rect& rect) override;
  // Where the last frame drew it (not drawn while hidden or empty).
  const Render::DrawnText& Drawn() const { return drawn; }

 private:
  Render::DrawnText drawn;
};

}  // namespace Orvane::Engine::UI
