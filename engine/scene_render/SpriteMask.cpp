#include "engine/scene_render/SpriteMask.h"

#include <algorithm>
#include <cmath>

#include <glm/mat4x4.hpp>

#include "engine/GameObject.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::SpriteMask, "SpriteMask") {
  using C = Orvane::Engine::SpriteMask;
  r.Field("size", &C::size);
  r.Field("offset", &C::offset);
}

namespace Orvane::Engine {

bool SpriteMask::RectIn(const glm::mat4& model, glm::vec2& low, glm::vec2& high) const {
  const glm::mat4& maskToWorld = GetTransform().LocalToWorldMatrix();
  const float determinant = glm::determinant(model);
  if (std::abs(determinant) < 1e-12f) return false;
  const glm::mat4 toLocal = glm::inverse(model) * maskToWorld;
  const glm::vec2 h = size * 0.5f;
  low = glm::vec2(INFINITY);
  high = glm::vec2(-INFINITY);
  for (const glm::vec2 corner : {offset + glm::vec2(-h.x, -h.y), offset + glm::vec2(h.x, -h.y),
                                 offset + glm::vec2(h.x, h.y), offset + glm::vec2(-h.x, h.y)}) {
    const glm::vec4 p = toLocal * glm::vec4(corner, 0.0f, 1.0f);
    low = glm::min(low, glm::vec2(p));
    high = glm::max(high, glm::vec2(p));
  }
  return high.x > low.x && high.y > low.y;
}

}  // namespace Orvane::Engine
