#include "engine/scene_render/ShapeRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Registration.h"
#include "engine/render/DrawList.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::ShapeRenderer, "ShapeRenderer") {
  using C = Orvane::Engine::ShapeRenderer;
  r.Base<Orvane::Engine::Renderer>();
  r.Field("shape", &C::shape);
  r.Field("size", &C::size);
  r.Field("offset", &C::offset);
  r.Field("radius", &C::radius).Min(0);
  r.Field("cornerRadius", &C::cornerRadius).Min(0);
  r.Field("points", &C::points).MaxItems(C::MAX_POINTS);
  r.Field("lineWidth", &C::lineWidth).Min(0);
  r.Field("filled", &C::filled);
  r.Field("fillColor", &C::fillColor);
  r.Field("outlineColor", &C::outlineColor);
  r.Field("outlineWidth", &C::outlineWidth).Min(0);
  r.Field("segments", &C::segments).Range(3, 256);
}

namespace Orvane::Engine {

namespace {
constexpr float PI = 3.14159265358979f;

void Arc(std::vector<glm::vec2>& out, glm::vec2 centre, float radius, float fromAngle, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float angle = fromAngle + (PI * 0.5f) * static_cast<float>(i) / static_cast<float>(steps);
    out.push_back(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
  }
}
}  // namespace

void ShapeRenderer::BuildPath(std::vector<glm::vec2>& out) const {
  out.clear();
  const glm::vec2 h = size * 0.5f;
  switch (shape) {
    case ShapeKind::Rect:
      out.insert(out.end(), {offset + glm::vec2(-h.x, -h.y), offset + glm::vec2(h.x, -h.y), offset + glm::vec2(h.x, h.y),
                             offset + glm::vec2(-h.x, h.y)});
      break;
    case ShapeKind::RoundedRect: {
      const float r = std::clamp(cornerRadius, 0.0f, std::min(std::abs(h.x), std::abs(h.y)));
      const int steps = std::max(2, segments / 4);
      Arc(out, offset + glm::vec2(h.x - r, -h.y + r), r, -PI * 0.5f, steps);
      Arc(out, offset + glm::vec2(h.x - r, h.y - r), r, 0.0f, steps);
      Arc(out, offset + glm::vec2(-h.x + r, h.y - r), r, PI * 0.5f, steps);
      Arc(out, offset + glm::vec2(-h.x + r, -h.y + r), r, PI, steps);
      break;
    }
    case ShapeKind::Circle: {
      const int n = std::clamp(segments, 3, 256);
      for (int i = 0; i < n; ++i) {
        const float angle = 2.0f * PI * static_cast<float>(i) / static_cast<float>(n);
        out.push_back(offset + radius * glm::vec2(std::cos(angle), std::sin(angle)));
      }
      break;
    }
    case ShapeKind::Polygon:
      out.assign(points.begin(), points.end());
      break;
    case ShapeKind::Line:
      break;
  }
}

void ShapeRenderer::SubmitShape(Render::DrawList& list, const glm::mat4& model) {
  if (shape == ShapeKind::Line) {
    for (std::size_t i = 1; i < points.size(); ++i) list.AddLine(points[i - 1], points[i], lineWidth, model, fillColor, Order());
    return;
  }
  BuildPath(path);
  if (filled) SubmitPolygon(list, path, model, fillColor);
  if (outlineWidth > 0.0f) list.AddPolygonOutline(path, outlineWidth, model, outlineColor, Order());
}

}  // namespace Orvane::Engine
