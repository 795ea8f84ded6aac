/*
 * Draws a rectangle as a tinted image or, when no image is named, as a plain quad. The quad goes
 * to SubmitPolygon whole, while the image's rectangle is cut here to its overlap with the mask
 * before it reaches the draw list.
 */
#include "engine/scene_render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/reflect/Registration.h"
#include "engine/render/DrawList.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::SpriteRenderer, "SpriteRenderer") {
  using C = Orvane::Engine::SpriteRenderer;
  r.Base<Orvane::Engine::Renderer>();
  auto s = r.Settings(&C::spriteSettings);
  s.Field("imagePath", &C::SpriteSettings::imagePath)
      .LevelImage()
      .Tooltip("a PNG inside the level folder, relative to it");
  s.Field("color", &C::SpriteSettings::color);
  s.Field("size", &C::SpriteSettings::size);
  s.Field("offset", &C::SpriteSettings::offset);
}

namespace Orvane::Engine {

void SpriteRenderer::SubmitShape(Render::DrawList& list, const glm::mat4& model) {
  const SpriteSettings& s = spriteSettings;
  const glm::vec2 offset = s.offset;
  const glm::vec2 h = s.size * 0.5f;
  if (s.imagePath.empty()) {
    const glm::vec2 quad[4] = {offset + glm::vec2(-h.x, -h.y), offset + glm::vec2(h.x, -h.y),
                               offset + glm::vec2(h.x, h.y), offset + glm::vec2(-h.x, h.y)};
    SubmitPolygon(list, quad, model, s.color);
    return;
  }
  // The absolute half size keeps low below high when a size is negative, as the overlap test
  // needs.
  glm::vec2 low = offset - glm::abs(h);
  glm::vec2 high = offset + glm::abs(h);
  glm::vec2 maskLow;
  glm::vec2 maskHigh;
  bool hidden = false;
  if (MaskRect(model, maskLow, maskHigh, hidden)) {
    low = glm::max(low, maskLow);
    high = glm::min(high, maskHigh);
    if (high.x <= low.x || high.y <= low.y) return;
  } else if (hidden) {
    return;
  }
  // A 2 by 1 sprite about the origin, masked to x from -1 to 0, is drawn about (-0.5, 0) at 1 by
  // 1.
  list.AddImage(s.imagePath, (low + high) * 0.5f, high - low, model, s.color, Order());
}

}  // namespace Orvane::Engine
