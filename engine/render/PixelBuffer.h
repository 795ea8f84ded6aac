#pragma once
// A copy of a rendered frame, 8-bit RGBA rows from the top.
#include <cstdint>
#include <vector>

#include "engine/base/Color.h"

namespace Orvane::Engine::Render {

struct PixelBuffer {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  // The pixel at (x, y); throws std::out_of_range naming the point and the size when outside.
  Color At(int x, int y) const;
};

}  // namespace Orvane::Engine::Render
