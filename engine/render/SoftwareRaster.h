#pragma once
// Span filling straight into a 32-bit ARGB surface: rectangles, circles and rounded rectangles
// row by row, polygons, rings and triangle lists by scanline crossings, and alpha masks (labels).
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
  // Triangles given as consecutive vertex triples, each filled on its own: where two overlap, a
  // translucent colour blends twice. Triangles sharing an edge split its pixels without gap or
  // overlap.
  void FillTriangles(std::span<const glm::vec2> vertices, Color color);
  // Paints `color` through an alpha mask (`width` × `height` bytes, row by row) whose top-left
  // pixel lands on (x, y): each pixel blends with the colour's alpha times its mask value.
  void FillMask(std::span<const std::uint8_t> mask, int width, int height, int x, int y, Color color);

 private:
  // A non-horizontal edge, from its upper end (smaller y) down: it crosses the rows whose
  // centres lie in [top, bottom).
  struct Edge {
    float top;
    float bottom;
    float x;      // at `top`
    float slope;  // x per unit of y
  };

  void AddOutline(std::span<const glm::vec2> points);
  void AddEdge(glm::vec2 a, glm::vec2 b);
  // Fills the edges gathered so far by the even-odd rule, then forgets them.
  void FillEdges();

  // Fills the pixels of row `y` whose centres lie in [left, right).
  void Span(int y, float left, float right);
  bool Begin(Color color);

  SDL_Surface* surface;
  SDL_Rect clip;
  Uint32 packed = 0;
  Uint32 alpha = 255;
  Uint32 premultiplied[3] = {0, 0, 0};
  // Scratch reused by every polygon, so that steady frames do not allocate.
  std::vector<Edge> edges;
  std::vector<Edge> active;  // the edges that cross the row being filled
  std::vector<float> crossings;
  float edgesTop = 0.0f;
  float edgesBottom = 0.0f;
};

}  // namespace Orvane::Engine::Render
