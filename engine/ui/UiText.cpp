/*
 * Draws a label's text in its element's rectangle and keeps where it landed, so that Drawn and
 * DrawnBox can answer after the frame.
 */
#include "engine/ui/UiText.h"

#include "engine/reflect/Registration.h"
#include "engine/ui/UiPainter.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::UI::UiText, "UiText") {
  using C = Orvane::Engine::UI::UiText;
  r.Base<Orvane::Engine::UI::UiGraphic>();
  auto s = r.Settings(&C::textSettings);
  s.Field("text", &C::TextSettings::text);
  s.Field("fontSize", &C::TextSettings::fontSize).Min(1);
  s.Field("bold", &C::TextSettings::bold);
  s.Field("horizontal", &C::TextSettings::horizontal);
  s.Field("vertical", &C::TextSettings::vertical);
  s.Field("lineSpacing", &C::TextSettings::lineSpacing).Min(0);
  s.Field("fit", &C::TextSettings::fit)
      .Tooltip("Shrink: text too large for the box is drawn smaller, down to the readable size");
}

namespace Orvane::Engine::UI {

void UiText::Paint(UiPainter& painter, const Rect& rect) {
  const TextSettings& s = textSettings;
  Render::TextStyle style{.size = s.fontSize,
                          .bold = s.bold,
                          .color = DrawColor(),
                          .horizontal = s.horizontal,
                          .vertical = s.vertical,
                          .lineSpacing = s.lineSpacing};
  // Fitting takes the finished style and replaces only its size, so it comes after the other
  // fields are set and before the text is drawn.
  if (s.fit == TextFit::Shrink) style.size = painter.FittedTextSize(s.text, rect, style);
  // The box is kept in screen pixels; `rect` itself is in the canvas's layout space.
  drawnBox = painter.ToScreen(rect);
  drawn = painter.DrawText(s.text, rect, style);
}

}  // namespace Orvane::Engine::UI
