#pragma once
// Span filling straight into a 32-bit ARGB surface, for the shapes whose rows are single spans
// (rectangles, circles, rounded rectangles). SDL's software renderer fills these several times
// slower than a plain row loop, and they are most of a frame's pixels; the headless frame uses
// this path. A pixel is covered when its centre lies inside the shape, and translucent colours
// blend over the surface the way SDL's blend mode does (source over).
#include <SDL.h>

#include <glm/vec2.hpp>

#include "engine/Color.h"
#include "engine/Rect.h"

namespace Orvane::Engine::Render {

class SoftwareRaster {
 public:
  // True for surfaces this raster can write (32-bit ARGB).
  static bool Supports(const SDL_Surface* surface);

  explicit SoftwareRaster(SDL_Surface* surface);

  // Limits filling to `clip` (surface pixels); the whole surface when none.
  void SetClip(const SDL_Rect* clip);

  void FillRect(const Rect& rect, Color color);
  void FillCircle(glm::vec2 centre, float radius, Color color);
  void FillRoundedRect(const Rect& rect, float radius, Color color);

 private:
  // Fills the pixels of row `y` whose centres lie in [left, right).
  void Span(int y, float left, float right);
  bool Begin(Color color);

  SDL_Surface* surface;
  SDL_Rect clip;
  Uint32 packed = 0;
  Uint32 alpha = 255;
  Uint32 premultiplied[3] = {0, 0, 0};
};

}  // namespace Orvane::Engine::Render
