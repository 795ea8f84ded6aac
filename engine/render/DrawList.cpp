/*
 * Records 2D shapes, labels and images in local units, each with a model matrix, and later paints
 * them through a camera. Commands hold offsets and counts into shared arrays of vertices, triangle
 * indices and characters, so an Add call appends its data in step with its command. Draw sorts the
 * commands, composes each model with the camera into one affine map, skips shapes and images
 * outside the drawn area and hands the rest to the Canvas in screen pixels. The Add calls and Draw
 * share one scratch buffer.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "engine/render/Canvas.h"
#include "engine/render/OrthographicCamera.h"
#include "engine/render/ReadableText.h"

namespace Orvane::Engine::Render {
namespace {

constexpr float PI = 3.14159265358979f;

}  // namespace

DrawList::Affine2D DrawList::Affine2D::Compose(const glm::mat4& outer, const glm::mat4& inner) {
  // Only the x and y rows of `outer` and the columns of `inner` that a point with z = 0 and
  // w = 1 meets are needed: 24 products instead of a 4 × 4 product's 64.
  const auto column = [&](const glm::vec4& c) {
    // glm stores columns, so outer[0] to outer[3] are columns and the vec2 casts keep just their x
    // and y rows.
    return glm::vec2(outer[0]) * c.x + glm::vec2(outer[1]) * c.y + glm::vec2(outer[2]) * c.z +
           glm::vec2(outer[3]) * c.w;
  };
  return {column(inner[0]), column(inner[1]), column(inner[3])};
}

// The first corner seeds both bounds; starting from (0, 0) would stretch the box to the screen's
// corner. The comparisons are strict, so a box that just touches the edge is kept: with the area
// starting at x = 0, one spanning -20 to -1 is off and one spanning -20 to 0 is not.
bool DrawList::OffCanvas(const Command& c, const Affine2D& toScreen, const Rect& area) {
  // The model and the camera are affine in x and y (orthographic, z = 0 in local space), so the
  // box's four corners bound everything inside it.
  glm::vec2 low(0.0f), high(0.0f);
  for (int i = 0; i < 4; ++i) {
    const glm::vec2 corner = toScreen(glm::vec2((i & 1) ? c.high.x : c.low.x, (i & 2) ? c.high.y : c.low.y));
    low = i == 0 ? corner : glm::min(low, corner);
    high = i == 0 ? corner : glm::max(high, corner);
  }
  return high.x < area.x || high.y < area.y || low.x > area.Right() || low.y > area.Bottom();
}

// Needs at least one vertex, since front() on an empty span is undefined; the callers see to that.
// The offset is read before the vertices are appended, and the span must not point into
// `vertices`, which may reallocate.
void DrawList::AddShape(Kind kind, std::span<const glm::vec2> localVertices, const glm::mat4& model, Color color,
                        int order) {
  commands.push_back({kind, order, color, model, static_cast<std::uint32_t>(vertices.size()),
                      static_cast<std::uint32_t>(localVertices.size()), TextStyle{}});
  vertices.insert(vertices.end(), localVertices.begin(), localVertices.end());
  Command& added = commands.back();
  added.low = added.high = localVertices.front();
  for (const glm::vec2 v : localVertices) {
    added.low = glm::min(added.low, v);
    added.high = glm::max(added.high, v);
  }
}

// Stores an offset rather than a pointer because `strings` moves as it grows. It sets no bounding
// box: AddImage fills in its own, and Draw does not cull text.
void DrawList::AddString(Kind kind, std::string_view text, const glm::mat4& model, Color color, int order,
                         TextStyle style) {
  commands.push_back({kind, order, color, model, static_cast<std::uint32_t>(strings.size()),
                      static_cast<std::uint32_t>(text.size()), style});
  strings.append(text);
}

void DrawList::AddPolygon(std::span<const glm::vec2> localVertices, const glm::mat4& model, Color color, int order) {
  if (localVertices.size() >= 3) AddShape(Kind::Polygon, localVertices, model, color, order);
}

// The indices count from this polygon's own first vertex, because Draw passes the Canvas only this
// command's projected points. With no triangles given, indexCount is 0 and Draw lets the Canvas
// cut the polygon itself.
void DrawList::AddPolygon(std::span<const glm::vec2> localVertices, std::span<const int> triangles,
                          const glm::mat4& model, Color color, int order) {
  if (localVertices.size() < 3) return;
  AddShape(Kind::Polygon, localVertices, model, color, order);
  commands.back().firstIndex = static_cast<std::uint32_t>(triangleIndices.size());
  commands.back().indexCount = static_cast<std::uint32_t>(triangles.size());
  triangleIndices.insert(triangleIndices.end(), triangles.begin(), triangles.end());
}

void DrawList::AddTriangles(std::span<const glm::vec2> localVertices, const glm::mat4& model, Color color, int order) {
  if (localVertices.size() >= 3) AddShape(Kind::Triangles, localVertices, model, color, order);
}

void DrawList::AddRect(glm::vec2 centre, glm::vec2 size, const glm::mat4& model, Color color, int order) {
  const glm::vec2 h = size * 0.5f;
  const glm::vec2 corners[4] = {centre + glm::vec2(-h.x, h.y), centre + h, centre + glm::vec2(h.x, -h.y), centre - h};
  AddShape(Kind::Polygon, corners, model, color, order);
}

// The polygon's corners lie on the circle and its sides run inside it, so few segments make it
// visibly smaller. Four segments give a diamond with corners at right, top, left and bottom.
void DrawList::AddCircle(glm::vec2 centre, float radius, const glm::mat4& model, Color color, int order, int segments) {
  segments = std::clamp(segments, 3, 256);
  scratch.clear();
  for (int i = 0; i < segments; ++i) {
    const float angle = 2.0f * PI * i / segments;
    scratch.push_back(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
  }
  AddShape(Kind::Polygon, scratch, model, color, order);
}

void DrawList::AddLine(glm::vec2 from, glm::vec2 to, float width, const glm::mat4& model, Color color, int order) {
  const glm::vec2 along = to - from;
  const float length = glm::length(along);
  // A zero length would divide by zero below. For (0, 0) to (10, 0) at width 2, `side` is (0, 1)
  // and the quad spans y from -1 to 1, with its ends flush with the two points.
  if (length <= 0.0f || width <= 0.0f) return;
  const glm::vec2 side = glm::vec2(-along.y, along.x) / length * (width * 0.5f);
  const glm::vec2 quad[4] = {from + side, to + side, to - side, from - side};
  AddShape(Kind::Polygon, quad, model, color, order);
}

// Each edge of the closed loop becomes a strip centred on it, half the width to either side, plus
// two corner triangles: 12 vertices an edge, 48 for a square. Two triangles are made because the
// open notch is on one side or the other, depending on which way the corner turns.
void DrawList::AddPolygonOutline(std::span<const glm::vec2> localVertices, float width, const glm::mat4& model,
                                 Color color, int order) {
  const std::size_t n = localVertices.size();
  if (n < 2 || width <= 0.0f) return;
  scratch.clear();
  auto sideOf = [&](glm::vec2 a, glm::vec2 b) {
    const float length = glm::length(b - a);
    return length > 0.0f ? glm::vec2(a.y - b.y, b.x - a.x) / length * (width * 0.5f) : glm::vec2(0.0f);
  };
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec2 a = localVertices[i], b = localVertices[(i + 1) % n], c = localVertices[(i + 2) % n];
    const glm::vec2 side = sideOf(a, b), next = sideOf(b, c);
    scratch.insert(scratch.end(), {a + side, b + side, b - side, a + side, b - side, a - side});
    // A bevel at the corner into the next edge closes the notch between the two strips.
    scratch.insert(scratch.end(), {b, b + side, b + next, b, b - side, b - next});
  }
  AddShape(Kind::Triangles, scratch, model, color, order);
}

// `drawn` is reset here so that it reads as not drawn even if the text is empty or its command is
// never painted. The pointer is kept and Draw writes through it, so its target must live until the
// last Draw before Clear.
void DrawList::AddText(std::string_view text, const TextStyle& style, const glm::mat4& model, int order,
                       DrawnText* drawn) {
  if (drawn) *drawn = {};
  if (text.empty()) return;
  AddString(Kind::Text, text, model, style.color, order, style);
  commands.back().drawn = drawn;
}

void DrawList::AddImage(std::string_view path, glm::vec2 centre, glm::vec2 size, const glm::mat4& model, Color tint,
                        int order) {
  AddString(Kind::Image, path, model, tint, order, TextStyle{});
  // The path already uses first and count, so the quad has its own offset. Its corners run in the
  // order DrawImageQuad expects, with y up. A negative size mirrors the image, hence the min and
  // max for the box.
  const glm::vec2 h = size * 0.5f;
  commands.back().corners = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(),
                  {centre + glm::vec2(-h.x, h.y), centre + h, centre + glm::vec2(h.x, -h.y), centre - h});
  commands.back().low = glm::min(centre - h, centre + h);
  commands.back().high = glm::max(centre - h, centre + h);
}

void DrawList::Clear() {
  commands.clear();
  vertices.clear();
  triangleIndices.clear();
  strings.clear();
}

// Sorts by rising order, then farthest first, then as recorded: (order 1, depth 5), (0, 2), (0, 9)
// paint as 2, 1, 0. `depths` is indexed by command, not by position in `out`. A NaN depth fails
// the range test, so it never upsets the sort.
void DrawList::PaintingOrder(const OrthographicCamera& camera, std::vector<std::uint32_t>& out) const {
  const glm::mat4 view = camera.ViewMatrix();
  // The view's z row: a command's depth is that of its origin.
  const glm::vec4 depthRow(view[0].z, view[1].z, view[2].z, view[3].z);
  depths.resize(commands.size());
  out.clear();
  for (std::uint32_t i = 0; i < commands.size(); ++i) {
    depths[i] = glm::dot(depthRow, commands[i].model[3]);
    if (depths[i] >= camera.nearClip && depths[i] <= camera.farClip) out.push_back(i);
  }
  // The index as last key makes the sort stable without std::stable_sort's buffer allocation.
  std::sort(out.begin(), out.end(), [&](std::uint32_t a, std::uint32_t b) {
    if (commands[a].order != commands[b].order) return commands[a].order < commands[b].order;
    if (depths[a] != depths[b]) return depths[a] > depths[b];
    return a < b;
  });
}

// `command` counts in recording order, and at() throws when it is out of range. Text and images
// leave `out` empty.
void DrawList::ProjectVertices(std::size_t command, const OrthographicCamera& camera,
                               std::vector<glm::vec2>& out) const {
  const Command& c = commands.at(command);
  Project(c, Affine2D::Compose(camera.WorldToScreenMatrix(), c.model), out);
}

void DrawList::Project(const Command& c, const Affine2D& toScreen, std::vector<glm::vec2>& out) const {
  out.clear();
  if (c.kind != Kind::Polygon && c.kind != Kind::Triangles) return;
  out.resize(c.count);
  const glm::vec2* local = vertices.data() + c.first;
  for (std::uint32_t i = 0; i < c.count; ++i) out[i] = toScreen(local[i]);
}

void DrawList::Draw(Canvas& canvas, const OrthographicCamera& camera) {
  PaintingOrder(camera, paintOrder);
  const glm::mat4 worldToScreen = camera.WorldToScreenMatrix();
  const glm::ivec2 output = canvas.OutputSize();
  painted = 0;
  const Rect area =
      canvas.CurrentClip().value_or(Rect{0.0f, 0.0f, static_cast<float>(output.x), static_cast<float>(output.y)});
  for (const std::uint32_t index : paintOrder) {
    const Command& c = commands[index];
    const Affine2D toScreen = Affine2D::Compose(worldToScreen, c.model);
    if (c.kind != Kind::Text && OffCanvas(c, toScreen, area)) continue;
    ++painted;
    switch (c.kind) {
      case Kind::Polygon:
      case Kind::Triangles:
        Project(c, toScreen, scratch);
        if (c.kind == Kind::Polygon && c.indexCount > 0)
          canvas.FillPolygon(scratch, std::span<const int>(triangleIndices).subspan(c.firstIndex, c.indexCount),
                             c.color);
        else if (c.kind == Kind::Polygon)
          canvas.FillPolygon(scratch, c.color);
        else
          canvas.FillTriangles(scratch, c.color);
        break;
      case Kind::Text: {
        // Render the glyphs at the size they cover on screen, then map layout pixels (y down)
        // onto local units (y up) through the model.
        const float screenScale = glm::length(toScreen.y);
        // The length of the mapped y axis is the pixels per local unit. Size 0.5 at 40.9 pixels a
        // unit gives 20.45, rounded to 20; k is then 0.025 and the map scales by 1.0225, so the
        // label still covers 20.45 pixels.
        const float pixelSize = std::round(c.style.size * screenScale);
        if (c.drawn) *c.drawn = {};
        if (pixelSize < 2.0f) break;
        const float k = c.style.size / pixelSize;
        // A label the camera makes too small to read is drawn at the readable size instead,
        // about the same point.
        const glm::ivec2 output = canvas.OutputSize();
        const float drawnSize = std::max(pixelSize, ReadablePixels(glm::vec2(output)));
        // k stays based on pixelSize while the layout uses drawnSize, so a label raised from 5 to
        // 10 pixels comes out twice as large about its origin.
        const glm::mat3 layoutToScreen(glm::vec3(toScreen.x * k, 0.0f), glm::vec3(-toScreen.y * k, 0.0f),
                                       glm::vec3(toScreen.origin, 1.0f));
        TextStyle style = c.style;
        style.size = drawnSize;
        canvas.DrawTextTransformed(std::string_view(strings).substr(c.first, c.count), style, layoutToScreen);
        // Copied at once, as the next label overwrites the Canvas's record.
        if (c.drawn) *c.drawn = canvas.LastText();
        break;
      }
      case Kind::Image: {
        std::array<glm::vec2, 4> corners;
        for (std::size_t i = 0; i < 4; ++i) corners[i] = toScreen(vertices[c.corners + i]);
        canvas.DrawImageQuad(std::string_view(strings).substr(c.first, c.count), corners, c.color);
        break;
      }
    }
  }
}

}  // namespace Orvane::Engine::Render
