#pragma once
// An axis-aligned rectangle in screen pixels: (x, y) is the top-left corner, y grows downward.
#include <glm/vec2.hpp>

#include <algorithm>

namespace Orvane::Engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr float Left() const { return x; }
  constexpr float Top() const { return y; }
  constexpr float Right() const { return x + width; }
  constexpr float Bottom() const { return y + height; }
  constexpr glm::vec2 Position() const { return {x, y}; }
  constexpr glm::vec2 Size() const { return {width, height}; }
  constexpr glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

  // Edges: the left and top edges are inside, the right and bottom edges are not.
  constexpr bool Contains(glm::vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  // The overlap of two rectangles; zero-sized (at the nearer corner) when they do not overlap.
  constexpr Rect Intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    const float right = std::max(left, std::min(Right(), other.Right()));
    const float bottom = std::max(top, std::min(Bottom(), other.Bottom()));
    return {left, top, right - left, bottom - top};
  }
  constexpr bool IsEmpty() const { return width <= 0.0f || height <= 0.0f; }

  bool operator==(const Rect&) const = default;
};

}  // namespace Orvane::Engine
