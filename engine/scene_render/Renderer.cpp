/*
 * Feeds a renderer's local-space shape to the draw list, cut to its sprite mask if it has one.
 * Submit passes the world matrix to the subclass's SubmitShape, which can hand polygons to
 * SubmitPolygon; that gets the mask from MaskRect in the same local space and clips there, before
 * the matrix is applied. The clip buffers are shared members, so each clipped polygon overwrites
 * the last.
 */
#include "engine/scene_render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Registration.h"
#include "engine/render/DrawList.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::Renderer, "Renderer") {
  using C = Orvane::Engine::Renderer;
  auto s = r.Settings(&C::settings);
  s.Field("order", &C::Settings::order);
  s.Field("mask", &C::Settings::mask);
}

namespace Orvane::Engine {

void Renderer::Submit(Render::DrawList& list) { SubmitShape(list, GetTransform().LocalToWorldMatrix()); }

// There are three outcomes: true with low..high filled in; false with hidden false, to draw
// unclipped; false with hidden true, to draw nothing. Callers must check hidden before taking
// false as no mask.
bool Renderer::MaskRect(const glm::mat4& model, glm::vec2& low, glm::vec2& high, bool& hidden) const {
  hidden = false;
  SpriteMask* active = settings.mask.TryGet();
  if (!active) return false;
  if (!active->IsActiveAndEnabled() || !active->RectIn(model, low, high)) {
    hidden = true;  // a masked renderer shows nothing outside its mask, so an empty mask hides it
    return false;
  }
  return true;
}

void Renderer::SubmitPolygon(Render::DrawList& list, std::span<const glm::vec2> local, const glm::mat4& model,
                             Color color) {
  glm::vec2 low;
  glm::vec2 high;
  bool hidden = false;
  if (MaskRect(model, low, high, hidden)) {
    ClipPolygonToRect(local, low, high, clipped, clipScratch);
    list.AddPolygon(clipped, model, color, settings.order);
  } else if (!hidden) {
    list.AddPolygon(local, model, color, settings.order);
  }
}

void Renderer::SubmitPolygon(Render::DrawList& list, std::span<const glm::vec2> local, std::span<const int> triangles,
                             const glm::mat4& model, Color color) {
  glm::vec2 low;
  glm::vec2 high;
  bool hidden = false;
  const bool masked = MaskRect(model, low, high, hidden);
  if (hidden) return;
  // The triangles index the points of local, so they fit only an uncut polygon. A rectangle is
  // convex, so having all points inside it, edges included, proves that nothing is cut.
  bool whole = true;
  if (masked)
    for (const glm::vec2& p : local) whole = whole && p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y;
  if (whole)
    list.AddPolygon(local, triangles, model, color, settings.order);
  else
    SubmitPolygon(list, local, model, color);
}

namespace {
// Keeps the part of the polygon where inside holds. cross is called only when an edge's ends lie
// on different sides, so its divisor cannot be zero.
template <class Inside, class Cross>
void ClipEdge(const std::vector<glm::vec2>& in, std::vector<glm::vec2>& out, Inside inside, Cross cross) {
  out.clear();
  const std::size_t n = in.size();
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec2 a = in[i];
    const glm::vec2 b = in[(i + 1) % n];
    const bool aIn = inside(a);
    const bool bIn = inside(b);
    if (aIn) out.push_back(a);
    if (aIn != bIn) out.push_back(cross(a, b));
  }
}
}  // namespace

void ClipPolygonToRect(std::span<const glm::vec2> polygon, glm::vec2 low, glm::vec2 high, std::vector<glm::vec2>& out,
                       std::vector<glm::vec2>& scratch) {
  out.assign(polygon.begin(), polygon.end());
  auto atX = [](float x) {
    // With x = 0, the edge from (-1, 0) to (3, 2) crosses at y = 0 + 2 * 1 / 4 = 0.5.
    return [x](glm::vec2 a, glm::vec2 b) { return glm::vec2(x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)); };
  };
  auto atY = [](float y) {
    return [y](glm::vec2 a, glm::vec2 b) { return glm::vec2(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y); };
  };
  // One pass per side, each reading what the previous one wrote; four passes leave the result in
  // out. A polygon wholly outside ends up empty.
  ClipEdge(
      out, scratch, [&](glm::vec2 p) { return p.x >= low.x; }, atX(low.x));
  ClipEdge(
      scratch, out, [&](glm::vec2 p) { return p.x <= high.x; }, atX(high.x));
  ClipEdge(
      out, scratch, [&](glm::vec2 p) { return p.y >= low.y; }, atY(low.y));
  ClipEdge(
      scratch, out, [&](glm::vec2 p) { return p.y <= high.y; }, atY(high.y));
}

}  // namespace Orvane::Engine
