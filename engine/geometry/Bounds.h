#pragma once
// An axis-aligned box stored as its centre and full size.
#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "engine/reflect/Reflection.h"

namespace Orvane::Engine {

struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 size{0.0f};

  glm::vec3 Extents() const { return size * 0.5f; }
  glm::vec3 Min() const { return center - Extents(); }
  glm::vec3 Max() const { return center + Extents(); }
  // Faces count as inside.
  bool Contains(glm::vec3 point) const {
    const glm::vec3 low = Min();
    const glm::vec3 high = Max();
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y && point.z >= low.z &&
           point.z <= high.z;
  }
  // The point of the box nearest to `point` (the point itself when inside).
  glm::vec3 ClosestPoint(glm::vec3 point) const { return glm::clamp(point, Min(), Max()); }

  bool operator==(const Bounds&) const = default;
};

// Level data give a box as {center: [x, y, z], size: [x, y, z]}.
void DescribeRecord(RecordFields<Bounds>& r);

}  // namespace Orvane::Engine
