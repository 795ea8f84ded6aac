#include "engine/scene_render/SpriteMask.h"

#include <algorithm>
#include <cmath>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/reflect/Registration.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::SpriteMask, "SpriteMask") {
  using C = Orvane::Engine::SpriteMask;
  auto s = r.Settings(&C::settings);
  s.Field("size", &C::Settings::size);
  s.Field("offset", &C::Settings::offset);
}

namespace Orvane::Engine {

bool SpriteMask::RectIn(const glm::mat4& model, glm::vec2& low, glm::vec2& high) const {
  // Both lie flat in the X-Y plane: the renderer's plane map (x, y) -> world (x, y) is inverted
  // as a 2D affine map, so a flat (zero Z scale) renderer or mask still works.
  const glm::mat3 planeToWorld(glm::vec3(model[0][0], model[0][1], 0.0f), glm::vec3(model[1][0], model[1][1], 0.0f),
                               glm::vec3(model[3][0], model[3][1], 1.0f));
  if (std::abs(glm::determinant(planeToWorld)) < 1e-12f) return false;
  const glm::mat3 worldToPlane = glm::inverse(planeToWorld);
  const glm::mat4& maskToWorld = GetTransform().LocalToWorldMatrix();
  const glm::vec2 offset = settings.offset;
  const glm::vec2 h = settings.size * 0.5f;
  low = glm::vec2(INFINITY);
  high = glm::vec2(-INFINITY);
  for (const glm::vec2 corner : {offset + glm::vec2(-h.x, -h.y), offset + glm::vec2(h.x, -h.y),
                                 offset + glm::vec2(h.x, h.y), offset + glm::vec2(-h.x, h.y)}) {
    const glm::vec4 world = maskToWorld * glm::vec4(corner, 0.0f, 1.0f);
    const glm::vec3 p = worldToPlane * glm::vec3(world.x, world.y, 1.0f);
    low = glm::min(low, glm::vec2(p));
    high = glm::max(high, glm::vec2(p));
  }
  return high.x > low.x && high.y > low.y;
}

}  // namespace Orvane::Engine
