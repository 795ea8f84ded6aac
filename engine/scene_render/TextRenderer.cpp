/*
 * Submits a label to the draw list and keeps the placement that AddText writes through a pointer,
 * for other code to read through Drawn.
 */
#include "engine/scene_render/TextRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Registration.h"
#include "engine/render/DrawList.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::TextRenderer, "TextRenderer") {
  using C = Orvane::Engine::TextRenderer;
  r.Base<Orvane::Engine::Renderer>();
  auto s = r.Settings(&C::textSettings);
  s.Field("text", &C::TextSettings::text);
  s.Field("size", &C::TextSettings::size).Min(0);
  s.Field("bold", &C::TextSettings::bold);
  s.Field("color", &C::TextSettings::color);
  s.Field("horizontal", &C::TextSettings::horizontal);
  s.Field("vertical", &C::TextSettings::vertical);
}

namespace Orvane::Engine {

void TextRenderer::SubmitShape(Render::DrawList& list, const glm::mat4& model) {
  // Cleared before the early returns, so an empty or hidden label keeps no placement from an
  // earlier frame.
  drawn = {};
  const TextSettings& s = textSettings;
  if (s.text.empty()) return;
  bool hidden = false;
  glm::vec2 low;
  glm::vec2 high;
  // Only hidden is used here: a mask that covers part of the label leaves its text whole.
  MaskRect(model, low, high, hidden);
  if (hidden) return;
  list.AddText(
      s.text,
      Render::TextStyle{
          .size = s.size, .bold = s.bold, .color = s.color, .horizontal = s.horizontal, .vertical = s.vertical},
      model, Order(), &drawn);
}

}  // namespace Orvane::Engine
