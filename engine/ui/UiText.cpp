#include "engine/ui/UiText.h"

#include "engine/Registration.h"
#include "engine/ui/UiPainter.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::UI::UiText, "UiText") {
  using C = Orvane::Engine::UI::UiText;
  r.Base<Orvane::Engine::UI::UiGraphic>();
  r.Field("text", &C::text);
  r.Field("fontSize", &C::fontSize).Min(1);
  r.Field("bold", &C::bold);
  r.Field("horizontal", &C::horizontal);
  r.Field("vertical", &C::vertical);
  r.Field("lineSpacing", &C::lineSpacing).Min(0);
}

namespace Orvane::Engine::UI {

void UiText::Paint(UiPainter& painter, const Rect& rect) {
  drawn = painter.DrawText(text, rect,
                   Render::TextStyle{.size = fontSize, .bold = bold, .color = DrawColor(), .horizontal = horizontal,
                                     .vertical = vertical, .lineSpacing = lineSpacing});
}

}  // namespace Orvane::Engine::UI
