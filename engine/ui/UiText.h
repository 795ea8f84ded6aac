#pragma once
// A text label over its element's rectangle: `fontSize` reference units, aligned within the
// rectangle, with <color=#RRGGBB>...</color> mark-up and '\n' line breaks. It does not catch
// pointer events unless `raycastTarget` is set.
//
// Every label fits its box: text wider or taller than the rectangle is drawn smaller until it
// fits (`fit: Shrink`, the default), but never below the screen's readable size
// (Render::ReadablePixels), which a label smaller than that is raised to as well. A box that is
// to grow with its text instead carries a FitToText. An axis of zero size does not limit.
#include <string>
#include <string_view>

#include "engine/reflect/EnumTraits.h"
#include "engine/render/DrawnText.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/UiGraphic.h"

namespace Orvane::Engine::UI {

enum class TextFit { None, Shrink };

class UiText : public UiGraphic {
 public:
  struct TextSettings {
    std::string text;
    float fontSize = 28.0f;
    bool bold = false;
    Render::HorizontalAlignment horizontal = Render::HorizontalAlignment::Center;
    Render::VerticalAlignment vertical = Render::VerticalAlignment::Middle;
    float lineSpacing = 1.0f;
    TextFit fit = TextFit::Shrink;
  };
  TextSettings textSettings;

  UiText() : UiGraphic(false) {}

  const std::string& Text() const { return textSettings.text; }
  // Reuses the label's storage, so rewriting a number every frame does not allocate.
  void SetText(std::string_view value) { textSettings.text.assign(value); }
  float FontSize() const { return textSettings.fontSize; }

  void Paint(UiPainter& painter, const Rect& rect) override;
  // Where the last frame drew it (not drawn while hidden or empty), and the screen rectangle of
  // its box then.
  const Render::DrawnText& Drawn() const { return drawn; }
  const Rect& DrawnBox() const { return drawnBox; }

 private:
  Render::DrawnText drawn;
  Rect drawnBox;
};

}  // namespace Orvane::Engine::UI

template <>
struct Orvane::Engine::EnumTraits<Orvane::Engine::UI::TextFit> {
  using E = Orvane::Engine::UI::TextFit;
  static constexpr std::pair<E, std::string_view> VALUES[] = {{E::None, "None"}, {E::Shrink, "Shrink"}};
};
