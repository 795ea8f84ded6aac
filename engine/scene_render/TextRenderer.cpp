#include "engine/scene_render/TextRenderer.h"

#include "engine/GameObject.h"
#include "engine/Registration.h"
#include "engine/render/DrawList.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::TextRenderer, "TextRenderer") {
  using C = Orvane::Engine::TextRenderer;
  r.Base<Orvane::Engine::Renderer>();
  r.Field("text", &C::text);
  r.Field("size", &C::size).Min(0);
  r.Field("bold", &C::bold);
  r.Field("color", &C::color);
  r.Field("horizontal", &C::horizontal);
  r.Field("vertical", &C::vertical);
}

namespace Orvane::Engine {

void TextRenderer::SubmitShape(Render::DrawList& list, const glm::mat4& model) {
  drawn = {};
  if (text.empty()) return;
  bool hidden = false;
  glm::vec2 low;
  glm::vec2 high;
  MaskRect(model, low, high, hidden);
  if (hidden) return;
  list.AddText(text, Render::TextStyle{.size = size, .bold = bold, .color = color, .horizontal = horizontal,
                                       .vertical = vertical},
               model, Order(), &drawn);
}

}  // namespace Orvane::Engine
