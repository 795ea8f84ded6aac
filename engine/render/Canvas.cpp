/*
 * Draws shapes, text and images in one of two ways: through an SDL renderer, or straight into the
 * pixels of a window's offscreen surface when SoftwareRaster supports it. A shape call drops what
 * cannot be seen, then asks Direct(): with a raster the shape goes there, otherwise its corners
 * are gathered as vertices and indices and SubmitGeometry sends them to SDL. Images and turned
 * text go through SDL either way, so Direct() flushes SDL's queue to keep the drawing order.
 * Paths, vertices, text pieces and triangle indices are shared scratch lists that later calls
 * overwrite. The view and the clip stack apply to both ways and are set again whenever the raster
 * is rebuilt.
 */
#include "engine/render/Canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/geometry/Triangulate.h"
#include "engine/render/ImageFile.h"
#include "engine/base/Log.h"
#include "engine/render/Window.h"

namespace Orvane::Engine::Render {
namespace {

constexpr float PI = 3.14159265358979f;
constexpr Color PLACEHOLDER_COLOR{1.0f, 0.0f, 1.0f, 1.0f};
constexpr Color PLACEHOLDER_CROSS{0.2f, 0.0f, 0.2f, 1.0f};

SDL_Color ToSdl(Color color) { return {color.RedByte(), color.GreenByte(), color.BlueByte(), color.AlphaByte()}; }

// Enough segments that the chord strays less than a third of a pixel from the arc.
int CircleSegments(float radius) {
  // A radius of 10 gives acos(0.965), about 0.265 radians a step, so 24 segments. The cap of 256
  // is reached at a radius of about 1160 pixels; larger circles keep 256 segments and their chords
  // grow longer.
  if (radius <= 1.0f) return 8;
  const float step = std::acos(std::max(-1.0f, 1.0f - 0.35f / radius));
  return std::clamp(static_cast<int>(std::ceil(2.0f * PI / step)), 8, 256);
}

// The rectangle a four-cornered polygon covers when its sides run along the screen's axes.
std::optional<Rect> AxisAlignedRect(std::span<const glm::vec2> p) {
  // The comparisons are exact, so a quad that rounding has tilted by the smallest amount counts as
  // a general polygon. Two tests are needed because the first side may run along x or along y.
  // Either way p[0] and p[2] are opposite corners: (10,5), (30,5), (30,15), (10,15) gives a
  // rectangle at (10,5) of 20 by 10.
  if (p.size() != 4) return std::nullopt;
  const bool alongX = p[0].y == p[1].y && p[2].y == p[3].y && p[1].x == p[2].x && p[3].x == p[0].x;
  const bool alongY = p[0].x == p[1].x && p[2].x == p[3].x && p[1].y == p[2].y && p[3].y == p[0].y;
  if (!alongX && !alongY) return std::nullopt;
  const glm::vec2 low = glm::min(p[0], p[2]), high = glm::max(p[0], p[2]);
  return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

Canvas::Canvas(SDL_Renderer* renderer, CanvasSettings settings)
    : renderer(renderer), texts(renderer, std::move(settings.fonts), settings.textCacheCapacity) {
  // Blending is the resting state of the renderer: FillRect and SubmitGeometry switch it for one
  // shape and put it back afterwards.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// Keeps a pointer to the window, which must therefore outlive the canvas. `source`, `frame` and
// the raster are set together, and Direct() relies on that when it reads `source` after testing
// only the raster. Coverage masks are asked for here, before any text is laid out, because
// DrawText can use the raster only for pieces that have one.
Canvas::Canvas(Window& window, CanvasSettings settings) : Canvas(window.Renderer(), std::move(settings)) {
  if (SoftwareRaster::Supports(window.OffscreenSurface())) {
    source = &window;
    frame = window.OffscreenSurface();
    AimRaster();
    texts.KeepCoverage(true);
  }
}

// Gives the raster for one drawing call, or null when drawing goes through SDL. SDL queues its
// commands, so the flush puts earlier images and geometry into the frame before the raster writes
// over them; without it they could land on top of later shapes. Ask again for each call, since a
// changed frame size rebuilds the raster.
SoftwareRaster* Canvas::Direct() {
  if (!raster) return nullptr;
  if (source->FrameSize() != fitted) AimRaster();
  SDL_RenderFlush(renderer);
  return &*raster;
}

void Canvas::AimRaster() {
  // Remembers the size the raster was built for, which Direct() compares with the window's. An
  // empty view stands for the whole frame.
  fitted = source->FrameSize();
  const SDL_Rect rect = view.IsEmpty() ? SDL_Rect{0, 0, fitted.x, fitted.y}
                                       : SDL_Rect{static_cast<int>(view.x), static_cast<int>(view.y),
                                                  static_cast<int>(view.width), static_cast<int>(view.height)};
  // The direct path writes into a surface that shares the frame's pixels from the drawn part's
  // corner, so that its clip and its coordinates are the part's own.
  raster.reset();
  // The raster writes into this surface, so it is reset first and the surface freed after.
  if (viewSurface) SDL_FreeSurface(viewSurface);
  viewSurface = nullptr;
  const bool whole = rect.x == 0 && rect.y == 0 && rect.w == frame->w && rect.h == frame->h;
  const bool fits = rect.x >= 0 && rect.y >= 0 && rect.w > 0 && rect.h > 0 && rect.x + rect.w <= frame->w &&
                    rect.y + rect.h <= frame->h;
  if (!whole && fits) {
    // Steps whole rows by the pitch and then pixels by their size: with a pitch of 5120 bytes and
    // 4 bytes a pixel, the corner (10, 20) lies 20 * 5120 + 10 * 4 = 102440 bytes in.
    auto* corner = static_cast<Uint8*>(frame->pixels) + static_cast<std::size_t>(rect.y) * frame->pitch +
                   static_cast<std::size_t>(rect.x) * frame->format->BytesPerPixel;
    // This surface borrows the frame's pixels and keeps the frame's pitch, so each row starts at
    // the right place and freeing the surface leaves the pixels alone.
    viewSurface = SDL_CreateRGBSurfaceWithFormatFrom(corner, rect.w, rect.h, frame->format->BitsPerPixel, frame->pitch,
                                                     frame->format->format);
  }
  raster.emplace(viewSurface ? viewSurface : frame);
  // The clip was set on the raster just discarded, so the new one has to be given it again.
  if (!clips.empty()) ApplyClip();
}

// The raster goes before the surface it writes into. The image textures belong to the canvas but
// were made by the renderer, so the renderer must still exist here.
Canvas::~Canvas() {
  raster.reset();
  if (viewSurface) SDL_FreeSurface(viewSurface);
  for (auto& [path, image] : images)
    if (image.texture) SDL_DestroyTexture(image.texture);
}

// Limits drawing to a part of the output and moves the origin to its corner; an empty rectangle
// goes back to the whole output. Fractions are cut off before the comparison, so moving x from
// 10.2 to 10.9 leaves the view at 10 and the raster is not rebuilt.
void Canvas::SetView(const Rect& pixels) {
  const SDL_Rect rect{static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.width),
                      static_cast<int>(pixels.height)};
  SDL_RenderFlush(renderer);
  SDL_RenderSetViewport(renderer, pixels.IsEmpty() ? nullptr : &rect);
  const Rect applied = pixels.IsEmpty() ? Rect{} : Rect{float(rect.x), float(rect.y), float(rect.w), float(rect.h)};
  if (applied.x == view.x && applied.y == view.y && applied.width == view.width && applied.height == view.height)
    return;
  view = applied;
  if (frame) AimRaster();
}

// The size that drawing coordinates refer to: the view's when one is set, else the window frame's,
// else whatever the renderer reports.
glm::ivec2 Canvas::OutputSize() const {
  if (!view.IsEmpty()) return {static_cast<int>(view.width), static_cast<int>(view.height)};
  if (source) return source->FrameSize();
  glm::ivec2 size{0};
  SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
  return size;
}

// Does not ask Clipped() as the shapes do: SDL_RenderClear covers the whole target, whatever the
// viewport and clip rectangle.
void Canvas::Clear(Color color) {
  if (SoftwareRaster* direct = Direct()) return direct->Clear(color);
  SDL_SetRenderDrawColor(renderer, color.RedByte(), color.GreenByte(), color.BlueByte(), color.AlphaByte());
  SDL_RenderClear(renderer);
}

// --- shapes ---------------------------------------------------------------------------------

void Canvas::AddVertex(glm::vec2 position, const SDL_Color& color, glm::vec2 uv) {
  // Indices pushed beside these vertices count from 0 for each shape, because SubmitGeometry
  // leaves both lists empty.
  vertices.push_back({{position.x, position.y}, color, {uv.x, uv.y}});
}

void Canvas::SubmitGeometry(SDL_Texture* texture, bool opaque) {
  if (!vertices.empty() && !indices.empty()) {
    // Opaque untextured shapes skip blending: the software renderer fills them much faster.
    SDL_SetRenderDrawBlendMode(renderer, opaque && !texture ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  }
  // Cleared even when nothing was drawn, or leftover vertices would shift the numbering of the
  // next shape. The vectors keep their capacity for it.
  vertices.clear();
  indices.clear();
}

void Canvas::FillRect(const Rect& rect, Color color) {
  if (Clipped() || rect.IsEmpty() || color.a <= 0.0f) return;
  if (SoftwareRaster* direct = Direct()) return direct->FillRect(rect, color);
  const SDL_Color c = ToSdl(color);
  // Opacity is judged on the byte SDL receives, not on the float, so blending is switched off only
  // for a full 255.
  SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  const SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
  SDL_RenderFillRectF(renderer, &r);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void Canvas::DrawRect(const Rect& rect, Color color, float thickness) {
  if (rect.IsEmpty()) return;
  // Holding the thickness to half of each side stops opposite strips from overlapping: a 10 by 4
  // rectangle with thickness 3 gets strips 2 thick. The upright strips lie between the top and
  // bottom ones, so a translucent colour is not laid twice at the corners.
  const float t = std::min({thickness, rect.width * 0.5f, rect.height * 0.5f});
  FillRect({rect.x, rect.y, rect.width, t}, color);
  FillRect({rect.x, rect.Bottom() - t, rect.width, t}, color);
  FillRect({rect.x, rect.y + t, t, rect.height - 2 * t}, color);
  FillRect({rect.Right() - t, rect.y + t, t, rect.height - 2 * t}, color);
}

// Writes the outline clockwise on screen from the top right corner, segmentsPerCorner + 1 points
// for each corner, so 6 segments give 28 points. Two paths made with the same segment count match
// point for point, which FillRing needs. The count must be at least 1 because it divides the
// angle. The radius is held to half the shorter side: 8 becomes 5 in a 20 by 10 rectangle.
void Canvas::RoundedPath(const Rect& rect, float radius, int segmentsPerCorner, std::vector<glm::vec2>& out) {
  out.clear();
  const float r = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
  const glm::vec2 centres[4] = {{rect.Right() - r, rect.y + r},
                                {rect.Right() - r, rect.Bottom() - r},
                                {rect.x + r, rect.Bottom() - r},
                                {rect.x + r, rect.y + r}};
  for (int corner = 0; corner < 4; ++corner) {
    const float start = -PI * 0.5f + corner * PI * 0.5f;
    for (int i = 0; i <= segmentsPerCorner; ++i) {
      const float angle = start + (PI * 0.5f) * i / segmentsPerCorner;
      out.push_back(centres[corner] + r * glm::vec2(std::cos(angle), std::sin(angle)));
    }
  }
}

void Canvas::FillRoundedRect(const Rect& rect, float radius, Color color) {
  if (radius <= 0.5f) return FillRect(rect, color);
  if (Clipped() || rect.IsEmpty() || color.a <= 0.0f) return;
  if (SoftwareRaster* direct = Direct()) return direct->FillRoundedRect(rect, radius, color);
  // FillPolygon reads pathA through a span while it works, so neither it nor what it calls may
  // write to pathA.
  RoundedPath(rect, radius, std::max(2, CircleSegments(radius) / 4), pathA);
  FillPolygon(pathA, color);
}

void Canvas::DrawRoundedRect(const Rect& rect, float radius, Color color, float thickness) {
  if (radius <= 0.5f) return DrawRect(rect, color, thickness);
  if (Clipped() || rect.IsEmpty() || color.a <= 0.0f) return;
  const float t = std::min({thickness, rect.width * 0.5f, rect.height * 0.5f});
  const int segments = std::max(2, CircleSegments(radius) / 4);
  // Taking the thickness off the radius too keeps both arcs around the same centres and the band
  // evenly wide. With radius 12 and thickness 3 the inner path has radius 9, and its centres stay
  // 12 from the outer edges. The segment count comes from the outer radius for both paths.
  RoundedPath(rect, radius, segments, pathA);
  RoundedPath({rect.x + t, rect.y + t, rect.width - 2 * t, rect.height - 2 * t}, std::max(0.0f, radius - t), segments,
              pathB);
  FillRing(pathA, pathB, color);
}

void Canvas::FillCircle(glm::vec2 centre, float radius, Color color) {
  if (Clipped() || radius <= 0.0f || color.a <= 0.0f) return;
  if (SoftwareRaster* direct = Direct()) return direct->FillCircle(centre, radius, color);
  const int segments = CircleSegments(radius);
  const SDL_Color c = ToSdl(color);
  // The centre is vertex 0 and the rim takes 1 to `segments`. The remainder below closes the fan:
  // with 8 segments the last triangle is 0, 8, 1.
  AddVertex(centre, c);
  for (int i = 0; i < segments; ++i) {
    const float angle = 2.0f * PI * i / segments;
    AddVertex(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)), c);
  }
  for (int i = 0; i < segments; ++i) {
    indices.push_back(0);
    indices.push_back(1 + i);
    indices.push_back(1 + (i + 1) % segments);
  }
  SubmitGeometry(nullptr, c.a == 255);
}

void Canvas::DrawCircle(glm::vec2 centre, float radius, Color color, float thickness) {
  if (Clipped() || radius <= 0.0f || color.a <= 0.0f) return;
  const int segments = CircleSegments(radius);
  // A thickness of at least the radius puts every inner point on the centre, which fills the whole
  // disc. The paths do not repeat their first point, since FillRing joins the end to the start.
  const float inner = std::max(0.0f, radius - thickness);
  pathA.clear();
  pathB.clear();
  for (int i = 0; i < segments; ++i) {
    const glm::vec2 direction{std::cos(2.0f * PI * i / segments), std::sin(2.0f * PI * i / segments)};
    pathA.push_back(centre + radius * direction);
    pathB.push_back(centre + inner * direction);
  }
  FillRing(pathA, pathB, color);
}

// Fills the band between two closed paths by joining points of equal index, so `inner` needs at
// least as many points as `outer`. Visibility is checked by the callers, not here. Outer points
// take the even vertex numbers and inner ones the odd: with 28 points the last pair, 54 and 55,
// joins back to 0 and 1.
void Canvas::FillRing(std::span<const glm::vec2> outer, std::span<const glm::vec2> inner, Color color) {
  if (SoftwareRaster* direct = Direct()) return direct->FillRing(outer, inner, color);
  const SDL_Color c = ToSdl(color);
  const int n = static_cast<int>(outer.size());
  for (int i = 0; i < n; ++i) {
    AddVertex(outer[i], c);
    AddVertex(inner[i], c);
  }
  for (int i = 0; i < n; ++i) {
    const int o0 = 2 * i, i0 = 2 * i + 1, o1 = 2 * ((i + 1) % n), i1 = o1 + 1;
    indices.insert(indices.end(), {o0, i0, o1, i0, i1, o1});
  }
  SubmitGeometry(nullptr, c.a == 255);
}

void Canvas::DrawLine(glm::vec2 from, glm::vec2 to, Color color, float thickness) {
  if (Clipped() || color.a <= 0.0f || thickness <= 0.0f) return;
  const glm::vec2 along = to - from;
  const float length = glm::length(along);
  // The length divides the next line, so a line without length is dropped. From (0,0) to (10,0)
  // with thickness 2, `side` is (0,1) and the quad reaches one pixel to each side, with flat ends
  // at the two points.
  if (length <= 0.0f) return;
  const glm::vec2 side = glm::vec2(-along.y, along.x) / length * (thickness * 0.5f);
  if (SoftwareRaster* direct = Direct()) {
    const glm::vec2 quad[4] = {from + side, to + side, to - side, from - side};
    return direct->FillPolygon(quad, color);
  }
  const SDL_Color c = ToSdl(color);
  AddVertex(from + side, c);
  AddVertex(to + side, c);
  AddVertex(to - side, c);
  AddVertex(from - side, c);
  indices.insert(indices.end(), {0, 1, 2, 0, 2, 3});
  SubmitGeometry(nullptr, c.a == 255);
}

void Canvas::FillTriangles(std::span<const glm::vec2> triangleVertices, Color color) {
  if (Clipped() || color.a <= 0.0f) return;
  if (SoftwareRaster* direct = Direct()) return direct->FillTriangles(triangleVertices, color);
  const SDL_Color c = ToSdl(color);
  // A last incomplete triangle is left out: 8 vertices draw as 6. Corners are not shared, so each
  // index is just its vertex's own number.
  const std::size_t count = triangleVertices.size() / 3 * 3;
  for (std::size_t i = 0; i < count; ++i) {
    AddVertex(triangleVertices[i], c);
    indices.push_back(static_cast<int>(i));
  }
  SubmitGeometry(nullptr, c.a == 255);
}

void Canvas::FillPolygon(std::span<const glm::vec2> points, Color color) {
  if (Clipped() || points.size() < 3 || color.a <= 0.0f) return;
  if (SoftwareRaster* direct = Direct()) return direct->FillPolygon(points, color);
  if (const std::optional<Rect> rect = AxisAlignedRect(points)) return FillRect(*rect, color);
  // Only the SDL path reaches the triangulation; the raster takes the outline itself, and an
  // upright rectangle is a plain FillRect.
  TriangulatePolygon(points, triangleIndices, triangulationScratch);
  FillPolygon(points, triangleIndices, color);
}

// For callers that already hold the triangulation. `triangles` must index into `points`, whose
// order becomes the vertex order; the raster ignores it and works from the outline.
void Canvas::FillPolygon(std::span<const glm::vec2> points, std::span<const int> triangles, Color color) {
  if (Clipped() || points.size() < 3 || color.a <= 0.0f) return;
  if (SoftwareRaster* direct = Direct()) return direct->FillPolygon(points, color);
  if (const std::optional<Rect> rect = AxisAlignedRect(points)) return FillRect(*rect, color);
  const SDL_Color c = ToSdl(color);
  for (const glm::vec2& p : points) AddVertex(p, c);
  // Drops indices that do not complete a triangle: 7 become 6.
  indices.assign(triangles.begin(), triangles.end() - static_cast<std::ptrdiff_t>(triangles.size() % 3));
  SubmitGeometry(nullptr, c.a == 255);
}

// --- text -----------------------------------------------------------------------------------

void Canvas::LayoutText(std::string_view text, const TextStyle& style, const Rect& box, int pixelSize) {
  // Splits the text into pieces of one colour on one line and places them in the box, for DrawText
  // and DrawTextTransformed to draw. MeasureText cuts at the same limit, so both see the same
  // text. Without a font `pieces` stays empty and nothing is drawn. The pieces point at textures
  // of the cache, so they serve only the label being drawn.
  text = TextCache::DrawnPart(text, MAX_TEXT_BYTES);
  pieces.clear();
  lineWidths.clear();
  texts.Trim();  // before laying out, so no texture of this label is dropped while in use
  TTF_Font* font = texts.Font(pixelSize, style.bold);
  if (!font) return;
  ParseColorMarkup(text, runs);
  // The first line exists before any run is read, so back() below has an element to work on.
  lineWidths.push_back(0.0f);
  for (const MarkupRun& run : runs) {
    // Markup replaces the colour but its alpha is multiplied by the style's, so coloured words
    // fade with the label: 0.5 in a style at 0.5 draws at 0.25.
    const Color color = run.color ? run.color->WithAlpha(run.color->a * style.color.a) : style.color;
    std::string_view rest = run.text;
    while (true) {
      const std::size_t newline = rest.find('\n');
      const std::string_view segment = rest.substr(0, newline);
      if (const TextTexture* texture = texts.Get(segment, pixelSize, style.bold)) {
        // The x stored here is only the offset from the start of the line, so a run of another
        // colour continues where the last one ended. A newline opens a new line even when no text
        // follows it, and that line counts towards the block's height.
        pieces.push_back({texture, color, lineWidths.back(), 0.0f, static_cast<int>(lineWidths.size()) - 1});
        lineWidths.back() += static_cast<float>(texture->width);
      }
      if (newline == std::string_view::npos) break;
      rest = rest.substr(newline + 1);
      lineWidths.push_back(0.0f);
    }
  }
  const float lineSkip = static_cast<float>(TTF_FontLineSkip(font)) * style.lineSpacing;
  // Line skips lie between lines and the last line adds the font height: three lines with skip 20
  // and height 18 make 58, so in a box 100 high the Middle block starts 21 below the top.
  const float blockHeight =
      static_cast<float>(lineWidths.size() - 1) * lineSkip + static_cast<float>(TTF_FontHeight(font));
  float top = box.y;
  if (style.vertical == VerticalAlignment::Middle) top = box.y + (box.height - blockHeight) * 0.5f;
  if (style.vertical == VerticalAlignment::Bottom) top = box.Bottom() - blockHeight;
  // A second pass, because a line's width is known only after all its runs. In an empty box at the
  // origin, as DrawTextTransformed passes, Center places a line from minus half its width.
  for (Piece& piece : pieces) {
    const float width = lineWidths[piece.line];
    float left = box.x;
    if (style.horizontal == HorizontalAlignment::Center) left = box.x + (box.width - width) * 0.5f;
    if (style.horizontal == HorizontalAlignment::Right) left = box.Right() - width;
    piece.x += left;
    piece.y = top + piece.line * lineSkip;
  }
}

void Canvas::DrawText(std::string_view text, const Rect& box, const TextStyle& style) {
  // Reset before the early returns, so a label that is not drawn leaves no record of an earlier
  // one.
  lastText = {};
  if (Clipped() || text.empty() || style.color.a <= 0.0f) return;
  LayoutText(text, style, box, std::max(1, static_cast<int>(std::lround(style.size))));
  RecordLastText(glm::mat3(1.0f), std::round(style.size));
  SoftwareRaster* direct = Direct();
  for (const Piece& piece : pieces) {
    // Whole pixels keep glyphs crisp.
    const float x = std::round(piece.x), y = std::round(piece.y);
    // The limit keeps the casts to int in range; a huge or NaN position fails it and takes the SDL
    // copy, which accepts floats.
    if (direct && !piece.texture->coverage.empty() && std::abs(x) < 1.0e6f && std::abs(y) < 1.0e6f) {
      direct->FillMask(piece.texture->coverage, piece.texture->width, piece.texture->height, static_cast<int>(x),
                       static_cast<int>(y), piece.color);
      continue;
    }
    const SDL_Color c = ToSdl(piece.color);
    // The cache is asked for text, size and weight but not colour, so one texture may serve
    // several colours and the tint is set before each copy.
    SDL_SetTextureColorMod(piece.texture->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(piece.texture->texture, c.a);
    const SDL_FRect destination{x, y, static_cast<float>(piece.texture->width),
                                static_cast<float>(piece.texture->height)};
    SDL_RenderCopyF(renderer, piece.texture->texture, nullptr, &destination);
  }
}

void Canvas::DrawTextTransformed(std::string_view text, const TextStyle& style, const glm::mat3& layoutToScreen) {
  lastText = {};
  if (Clipped() || text.empty() || style.color.a <= 0.0f) return;
  // A map that neither turns, mirrors nor stretches one axis more than the other only moves and
  // scales the label: it is drawn as a screen label at the scaled size, through the cached glyph
  // masks, rather than as textured geometry.
  const float scaleX = layoutToScreen[0][0], scaleY = layoutToScreen[1][1];
  // glm stores columns, so [0][1] and [1][0] are the turning terms and [2] is the translation. A
  // positive scaleX with a nearly equal scaleY also rules out mirroring. At scale 1.5 a label of
  // size 20 is drawn at size 30.
  if (std::abs(layoutToScreen[0][1]) < 1e-6f && std::abs(layoutToScreen[1][0]) < 1e-6f && scaleX > 0.0f &&
      std::abs(scaleX - scaleY) <= 1e-3f * scaleX) {
    TextStyle scaled = style;
    scaled.size *= scaleX;
    if (scaled.size < 1.0f) return;
    DrawText(text, glm::vec2(layoutToScreen[2][0], layoutToScreen[2][1]), scaled);
    return;
  }
  LayoutText(text, style, Rect{}, std::max(1, static_cast<int>(std::lround(style.size))));
  // The recorded size grows with the length of the map's y axis: size 16 under an axis of (0, 2)
  // is recorded as 32.
  RecordLastText(layoutToScreen, std::round(style.size) * glm::length(glm::vec2(layoutToScreen[1])));
  auto map = [&](float x, float y) {
    const glm::vec3 p = layoutToScreen * glm::vec3(x, y, 1.0f);
    return glm::vec2(p.x, p.y);
  };
  for (const Piece& piece : pieces) {
    // The colour travels in the vertices here, so the tint DrawText may have left on the shared
    // texture is set back to neutral.
    SDL_SetTextureColorMod(piece.texture->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(piece.texture->texture, 255);
    const SDL_Color c = ToSdl(piece.color);
    const float w = static_cast<float>(piece.texture->width), h = static_cast<float>(piece.texture->height);
    AddVertex(map(piece.x, piece.y), c, {0.0f, 0.0f});
    AddVertex(map(piece.x + w, piece.y), c, {1.0f, 0.0f});
    AddVertex(map(piece.x + w, piece.y + h), c, {1.0f, 1.0f});
    AddVertex(map(piece.x, piece.y + h), c, {0.0f, 1.0f});
    indices.insert(indices.end(), {0, 1, 2, 0, 2, 3});
    // Each piece has its own texture and one geometry call takes one texture, so pieces are sent
    // singly and their indices start at 0 again.
    SubmitGeometry(piece.texture->texture, false);
  }
}

// Stores the upright screen box around the drawn pieces. All four corners are mapped because under
// a turn any of them can be the outermost: a 40 by 10 piece turned a quarter covers 10 by 40.
void Canvas::RecordLastText(const glm::mat3& layoutToScreen, float pixelSize) {
  if (pieces.empty()) return;
  glm::vec2 low(std::numeric_limits<float>::max());
  glm::vec2 high(std::numeric_limits<float>::lowest());
  for (const Piece& piece : pieces) {
    const float w = static_cast<float>(piece.texture->width), h = static_cast<float>(piece.texture->height);
    for (const glm::vec2 corner : {glm::vec2(piece.x, piece.y), glm::vec2(piece.x + w, piece.y + h),
                                   glm::vec2(piece.x + w, piece.y), glm::vec2(piece.x, piece.y + h)}) {
      const glm::vec3 p = layoutToScreen * glm::vec3(corner, 1.0f);
      low = glm::min(low, glm::vec2(p));
      high = glm::max(high, glm::vec2(p));
    }
  }
  lastText = {Rect{low.x, low.y, high.x - low.x, high.y - low.y}, pixelSize};
}

glm::vec2 Canvas::MeasureText(std::string_view text, float size, bool bold, float lineSpacing) {
  text = TextCache::DrawnPart(text, MAX_TEXT_BYTES);
  if (text.empty()) return {0.0f, 0.0f};
  const int pixelSize = std::max(1, static_cast<int>(std::lround(size)));
  TTF_Font* font = texts.Font(pixelSize, bold);
  if (!font) return {0.0f, 0.0f};
  // Walks runs and newlines as LayoutText does, so the size matches what would be drawn, but
  // leaves `pieces` alone. It does overwrite `runs`.
  ParseColorMarkup(text, runs);
  float widest = 0.0f, line = 0.0f;
  int lines = 1;
  for (const MarkupRun& run : runs) {
    std::string_view rest = run.text;
    while (true) {
      const std::size_t newline = rest.find('\n');
      line += static_cast<float>(texts.Measure(rest.substr(0, newline), pixelSize, bold).x);
      if (newline == std::string_view::npos) break;
      widest = std::max(widest, line);
      line = 0.0f;
      ++lines;
      rest = rest.substr(newline + 1);
    }
  }
  // The last line has no newline to close it, so its width is counted here.
  widest = std::max(widest, line);
  const float height = static_cast<float>(lines - 1) * static_cast<float>(TTF_FontLineSkip(font)) * lineSpacing +
                       static_cast<float>(TTF_FontHeight(font));
  return {widest, height};
}

// --- images ---------------------------------------------------------------------------------

const Canvas::Image& Canvas::LoadImage(std::string_view path) {
  // Failures are kept as well, as an entry without a texture, so a bad path is read and reported
  // once and then drawn as a placeholder.
  if (auto found = images.find(path); found != images.end()) return found->second;
  Image image;
  const std::string file(path);
  // Checked before decoding: a named pipe would block the read, a huge declared picture would
  // take gigabytes, and a path may not leave the level folder.
  std::optional<std::string> problem;
  // This local hides the member `source`, the window; the rest of the function means the file
  // path.
  std::filesystem::path source = file;
  if (!imageFolder.empty()) {
    ImageCheck check = CheckLevelImage(imageFolder, file);
    problem = std::move(check.problem);
    source = check.file;
  } else {
    std::error_code ec;
    // The error_code forms do not throw. A missing file sets no problem here: IMG_LoadTexture
    // fails on it below and supplies the message.
    if (std::filesystem::is_regular_file(source, ec))
      problem = CheckPngHeader(source);
    else if (std::filesystem::exists(source, ec))
      problem = "expected a regular file";
  }
  if (problem) {
    Log::Warning("Image file '{}' could not be loaded ({}); a placeholder is drawn instead", path, *problem);
    return images.emplace(file, image).first->second;
  }
  image.texture = IMG_LoadTexture(renderer, source.string().c_str());
  if (image.texture) {
    SDL_QueryTexture(image.texture, nullptr, nullptr, &image.width, &image.height);
    SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
  } else {
    Log::Warning("Image file '{}' could not be loaded ({}); a placeholder is drawn instead", path, IMG_GetError());
  }
  return images.emplace(file, image).first->second;
}

glm::ivec2 Canvas::ImageSize(std::string_view path) {
  const Image& image = LoadImage(path);
  return {image.width, image.height};
}

// The corners must go round the quad in order, so that 0 to 2 and 1 to 3 are its diagonals. Only
// the tint's alpha is used; the placeholder keeps its own colours.
void Canvas::DrawPlaceholder(const std::array<glm::vec2, 4>& corners, Color tint) {
  FillPolygon(corners, PLACEHOLDER_COLOR.MultipliedAlpha(tint.a));
  DrawLine(corners[0], corners[2], PLACEHOLDER_CROSS.MultipliedAlpha(tint.a), 2.0f);
  DrawLine(corners[1], corners[3], PLACEHOLDER_CROSS.MultipliedAlpha(tint.a), 2.0f);
}

void Canvas::DrawImage(std::string_view path, const Rect& destination, Color tint) {
  if (Clipped() || destination.IsEmpty() || tint.a <= 0.0f) return;
  const Image& image = LoadImage(path);
  if (!image.texture)
    return DrawPlaceholder(
        {destination.Position(), glm::vec2(destination.Right(), destination.y),
         glm::vec2(destination.Right(), destination.Bottom()), glm::vec2(destination.x, destination.Bottom())},
        tint);
  const SDL_Color c = ToSdl(tint);
  // The texture is shared by every use of the path, so each draw sets its own tint.
  SDL_SetTextureColorMod(image.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(image.texture, c.a);
  const SDL_FRect r{destination.x, destination.y, destination.width, destination.height};
  SDL_RenderCopyF(renderer, image.texture, nullptr, &r);
}

void Canvas::DrawImageQuad(std::string_view path, const std::array<glm::vec2, 4>& corners, Color tint) {
  if (Clipped() || tint.a <= 0.0f) return;
  const Image& image = LoadImage(path);
  if (!image.texture) return DrawPlaceholder(corners, tint);
  SDL_SetTextureColorMod(image.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(image.texture, 255);
  const SDL_Color c = ToSdl(tint);
  // Corners run from the image's top left by way of its top right, bottom right and bottom left.
  // The two triangles meet along 0 to 2, and each maps its half on its own, so a quad that is not
  // a parallelogram shows a bend there.
  AddVertex(corners[0], c, {0.0f, 0.0f});
  AddVertex(corners[1], c, {1.0f, 0.0f});
  AddVertex(corners[2], c, {1.0f, 1.0f});
  AddVertex(corners[3], c, {0.0f, 1.0f});
  indices.insert(indices.end(), {0, 1, 2, 0, 2, 3});
  SubmitGeometry(image.texture, false);
}

// --- clip -----------------------------------------------------------------------------------

void Canvas::PushClip(const Rect& rect) {
  // Each entry is already cut to the one below it, so a nested clip cannot widen an outer one, and
  // PopClip only has to apply the new top.
  clips.push_back(clips.empty() ? rect : clips.back().Intersection(rect));
  ApplyClip();
}

void Canvas::PopClip() {
  if (clips.empty()) {
    Log::Error("Canvas::PopClip called without a matching PushClip");
    return;
  }
  clips.pop_back();
  ApplyClip();
}

std::optional<Rect> Canvas::CurrentClip() const {
  if (clips.empty()) return std::nullopt;
  return clips.back();
}

void Canvas::ApplyClip() {
  clipEmpty = false;
  if (clips.empty()) {
    SDL_RenderSetClipRect(renderer, nullptr);
    if (raster) raster->SetClip(nullptr);
    return;
  }
  const Rect& clip = clips.back();
  // Edges are rounded rather than the size, so two clips that meet at the same coordinate meet at
  // the same pixel. From 10.4 to 20.6 becomes 10 to 21, a width of 11.
  const int left = static_cast<int>(std::lround(clip.x)), top = static_cast<int>(std::lround(clip.y));
  const int right = static_cast<int>(std::lround(clip.Right())), bottom = static_cast<int>(std::lround(clip.Bottom()));
  if (right <= left || bottom <= top) {
    // A clip that rounds to no pixels is recorded in this flag instead of being passed on as a
    // rectangle; the next ApplyClip clears the flag first.
    clipEmpty = true;
    return;
  }
  const SDL_Rect r{left, top, right - left, bottom - top};
  SDL_RenderSetClipRect(renderer, &r);
  if (raster) raster->SetClip(&r);
}

}  // namespace Orvane::Engine::Render
