/*
 * Reads one pixel from row-major RGBA bytes, four to a pixel, and throws for coordinates outside
 * the frame before it touches the buffer.
 */
#include "engine/render/PixelBuffer.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Orvane::Engine::Render {

Color PixelBuffer::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height)
    throw std::out_of_range(fmt::format("Pixel ({}, {}) is outside the {}x{} frame", x, y, width, height));
  const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
  return Color::FromBytes(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]);
}

}  // namespace Orvane::Engine::Render
