/*
 * Registers the label's settings and paints its text through UiPainter, keeping the returned
 * record of where the glyphs went.
 */
#include "engine/ui/UiText.h"

#include "engine/Registration.h"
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
}

namespace Orvane::Engine::UI {

void UiText::Paint(UiPainter& painter, const Rect& rect) {
  const TextSettings& s = textSettings;
  // Overwrites the earlier record on each paint; empty or fully transparent text yields a default
  // one, so no old position lingers. DrawColor already includes the tint.
  drawn = painter.DrawText(s.text, rect,
                   Render::TextStyle{.size = s.fontSize, .bold = s.bold, .color = DrawColor(), .horizontal = s.horizontal,
                                     .vertical = s.vertical, .lineSpacing = s.lineSpacing});
}

}  // namespace Orvane::Engine::UI
