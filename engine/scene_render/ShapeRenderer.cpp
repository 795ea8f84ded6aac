/*
 * Turns the shape settings into a local outline and submits it as a fill, a border or a run of
 * segments. BuildPath rewrites the buffer it is given with the corners in order, and SubmitShape
 * passes it a member buffer, so the storage is kept between calls. Lines bypass the path, and a
 * polygon's triangles are kept until its path changes.
 */
#include "engine/scene_render/ShapeRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/reflect/Registration.h"
#include "engine/geometry/Triangulate.h"
#include "engine/render/DrawList.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::ShapeRenderer, "ShapeRenderer") {
  using C = Orvane::Engine::ShapeRenderer;
  r.Base<Orvane::Engine::Renderer>();
  auto s = r.Settings(&C::shapeSettings);
  s.Field("shape", &C::ShapeSettings::shape);
  s.Field("size", &C::ShapeSettings::size);
  s.Field("offset", &C::ShapeSettings::offset);
  s.Field("radius", &C::ShapeSettings::radius).Min(0);
  s.Field("cornerRadius", &C::ShapeSettings::cornerRadius).Min(0);
  s.Field("points", &C::ShapeSettings::points).MaxItems(C::MAX_POINTS);
  s.Field("lineWidth", &C::ShapeSettings::lineWidth).Min(0);
  s.Field("filled", &C::ShapeSettings::filled);
  s.Field("fillColor", &C::ShapeSettings::fillColor);
  s.Field("outlineColor", &C::ShapeSettings::outlineColor);
  s.Field("outlineWidth", &C::ShapeSettings::outlineWidth).Min(0);
  s.Field("segments", &C::ShapeSettings::segments).Range(3, 256);
}

namespace Orvane::Engine {

namespace {
constexpr float PI = 3.14159265358979f;

// Appends a quarter turn counter-clockwise with both ends included, so steps + 1 points; steps
// must be above 0, as it divides the angle.
void Arc(std::vector<glm::vec2>& out, glm::vec2 centre, float radius, float fromAngle, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float angle = fromAngle + (PI * 0.5f) * static_cast<float>(i) / static_cast<float>(steps);
    out.push_back(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
  }
}
}  // namespace

void ShapeRenderer::BuildPath(std::vector<glm::vec2>& out) const {
  const ShapeSettings& s = shapeSettings;
  const glm::vec2 offset = s.offset;
  const float radius = s.radius;
  const int segments = s.segments;
  out.clear();
  const glm::vec2 h = s.size * 0.5f;
  switch (s.shape) {
    case ShapeKind::Rect:
      out.insert(out.end(), {offset + glm::vec2(-h.x, -h.y), offset + glm::vec2(h.x, -h.y),
                             offset + glm::vec2(h.x, h.y), offset + glm::vec2(-h.x, h.y)});
      break;
    case ShapeKind::RoundedRect: {
      // A corner takes at most half the shorter side: a size of 1 by 0.4 caps a cornerRadius of
      // 0.5 at 0.2.
      const float r = std::clamp(s.cornerRadius, 0.0f, std::min(std::abs(h.x), std::abs(h.y)));
      // The segments count a full circle, so a corner gets a quarter of them: 32 gives 8 steps, 9
      // points a corner and 36 in all.
      const int steps = std::max(2, segments / 4);
      Arc(out, offset + glm::vec2(h.x - r, -h.y + r), r, -PI * 0.5f, steps);
      Arc(out, offset + glm::vec2(h.x - r, h.y - r), r, 0.0f, steps);
      Arc(out, offset + glm::vec2(-h.x + r, h.y - r), r, PI * 0.5f, steps);
      Arc(out, offset + glm::vec2(-h.x + r, -h.y + r), r, PI, steps);
      break;
    }
    case ShapeKind::Circle: {
      // The settings are public, so a count set in code may lie outside the registered range.
      const int n = std::clamp(segments, 3, 256);
      for (int i = 0; i < n; ++i) {
        const float angle = 2.0f * PI * static_cast<float>(i) / static_cast<float>(n);
        out.push_back(offset + radius * glm::vec2(std::cos(angle), std::sin(angle)));
      }
      break;
    }
    case ShapeKind::Polygon: out.assign(s.points.begin(), s.points.end()); break;
    case ShapeKind::Line: break;
  }
}

void ShapeRenderer::SubmitShape(Render::DrawList& list, const glm::mat4& model) {
  const ShapeSettings& s = shapeSettings;
  if (s.shape == ShapeKind::Line) {
    // Starting at 1 pairs each point with the one before it and draws nothing for fewer than two
    // points.
    for (std::size_t i = 1; i < s.points.size(); ++i)
      list.AddLine(s.points[i - 1], s.points[i], s.lineWidth, model, s.fillColor, Order());
    return;
  }
  BuildPath(path);
  // A polygon's points may form a concave outline, so it is filled by triangles rather than by its
  // path alone.
  if (s.filled && s.shape == ShapeKind::Polygon) {
    if (path != triangulatedPath) {
      triangulatedPath = path;
      TriangulatePolygon(triangulatedPath, triangles, triangulationScratch);
    }
    SubmitPolygon(list, path, triangles, model, s.fillColor);
  } else if (s.filled) {
    SubmitPolygon(list, path, model, s.fillColor);
  }
  if (s.outlineWidth > 0.0f) list.AddPolygonOutline(path, s.outlineWidth, model, s.outlineColor, Order());
}

}  // namespace Orvane::Engine
