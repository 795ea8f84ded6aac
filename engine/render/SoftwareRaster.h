#pragma once
// Span filling straight into a 32-bit ARGB surface: rectangles, circles and rounded rectangles
// row by row, polygons, rings and triangle lists by scanline crossings (a polygon that is an
// axis-aligned rectangle as a rectangle), and alpha masks (labels).
// SDL's software renderer paints these several times slower, and they are nearly all of a
// frame's pixels; the headless frame uses this path. A pixel is covered when its centre lies
// inside the shape (no anti-aliasing, as SDL's software geometry draws), and a translucent
// colour blends over the surface source-over, rounded to the nearest shade, each pixel once per
// shape.
#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"

namespace Orvane::Engine::Render {

class SoftwareRaster {
 public:
  // True for surfaces this raster can write (32-bit ARGB).
  static bool Supports(const SDL_Surface* surface);

  explicit SoftwareRaster(SDL_Surface* surface);

  // Limits filling to `clip` (surface pixels); the whole surface when none.
  void SetClip(const SDL_Rect* clip);

  // Sets every pixel of the surface to `color`, alpha included, whatever the clip.
  void Clear(Color color);

  void FillRect(const Rect& rect, Color color);
  void FillCircle(glm::vec2 centre, float radius, Color color);
  void FillRoundedRect(const Rect& rect, float radius, Color color);
  // A simple polygon, convex or not, either winding.
  void FillPolygon(std::span<const glm::vec2> points, Color color);
  // The area between two closed outlines, `inner` lying inside `outer` (even-odd rule).
  void FillRing(std::span<const glm::vec2> outer, std::span<const glm::vec2> inner, Color color);
  // Triangles given as consecutive vertex triples, filled together in one pass as one shape
  // (an outline cut into strips, say): the pixels of their union, each blended once, whether
  // the triangles overlap or only share edges, and whatever their windings.
  void FillTriangles(std::span<const glm::vec2> vertices, Color color);
  // Paints `color` through an alpha mask (`width` × `height` bytes, row by row) whose top-left
  // pixel lands on (x, y): each pixel blends with the colour's alpha times its mask value.
  void FillMask(std::span<const std::uint8_t> mask, int width, int height, int x, int y, Color color);

  // A run of pixels of one row that a fill wrote, `from` to `to` (exclusive, inside the clip),
  // in its colour (ARGB; a label's run carries its colour's alpha over the mask's box).
  struct PaintedSpan {
    int y;
    int from;
    int to;
    Uint32 argb;
  };
  // While `out` is set, every run written is appended there: what a frame's pixels come to,
  // which a benchmark writes again through PaintSpans without the shapes. Null stops it.
  void RecordSpans(std::vector<PaintedSpan>* out) { recorded = out; }
  // Writes each run in its colour as the fills write it (opaque or blended source-over).
  void PaintSpans(std::span<const PaintedSpan> spans);

 private:
  // A non-horizontal edge, from its upper end (smaller y) down: it crosses the rows whose
  // centres lie in [top, bottom).
  struct Edge {
    float top;
    float bottom;
    float x;      // at `top`
    float slope;  // x per unit of y
    int winding;  // +1 where the outline runs down the rows, -1 where it runs up
  };
  struct Crossing {
    float x;
    int winding;
  };
  enum class FillRule { EvenOdd, NonZero };

  void AddOutline(std::span<const glm::vec2> points);
  // `a` and `b` already cut to whole pixels (Snap).
  void AddEdge(glm::vec2 a, glm::vec2 b);
  // Fills the edges gathered so far by `rule`, then forgets them.
  void FillEdges(FillRule rule);

  // Fills the pixels of row `y` whose centres lie in [left, right).
  void Span(int y, float left, float right);
  // Writes the pixels [from, to) of row `y` (inside the clip) in the current colour.
  void WriteRow(int y, int from, int to);
  bool Begin(Color color);
  // The current colour from its ARGB bytes.
  void BeginPacked(Uint32 argb);

  SDL_Surface* surface;
  SDL_Rect clip;
  Uint32 packed = 0;
  Uint32 alpha = 255;
  Uint32 premultiplied[3] = {0, 0, 0};
  // Scratch reused by every polygon, so that steady frames do not allocate.
  std::vector<Edge> edges;
  std::vector<Edge> active;  // the edges that cross the row being filled
  std::vector<Crossing> crossings;
  std::vector<PaintedSpan>* recorded = nullptr;
  float edgesTop = 0.0f;
  float edgesBottom = 0.0f;
};

}  // namespace Orvane::Engine::Render
