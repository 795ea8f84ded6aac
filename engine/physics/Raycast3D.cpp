#include "engine/physics/Raycast3D.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_access.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvane::Engine {

namespace {
// A direction component this small counts as parallel to the slab.
constexpr float PARALLEL_EPSILON = 1e-12f;
}  // namespace

OrientedBox OrientedBox::FromMatrix(const glm::mat4& world, glm::vec3 localCenter, glm::vec3 size, void* userData) {
  glm::vec3 axes[3] = {glm::vec3(world[0]), glm::vec3(world[1]), glm::vec3(world[2])};
  glm::vec3 scale(0.0f);
  for (int i = 0; i < 3; ++i) {
    scale[i] = glm::length(axes[i]);
    axes[i] = scale[i] > 0.0f ? axes[i] / scale[i] : glm::vec3(0.0f);
  }
  // A mirroring matrix has a left-handed basis; flip one axis back so the rotation is proper.
  if (glm::dot(glm::cross(axes[0], axes[1]), axes[2]) < 0.0f) axes[2] = -axes[2];
  if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f) {
    axes[0] = {1, 0, 0};
    axes[1] = {0, 1, 0};
    axes[2] = {0, 0, 1};
  }
  OrientedBox box;
  box.center = glm::vec3(world * glm::vec4(localCenter, 1.0f));
  box.halfExtents = glm::abs(size * scale) * 0.5f;
  box.rotation = glm::quat_cast(glm::mat3(axes[0], axes[1], axes[2]));
  box.userData = userData;
  return box;
}

std::optional<float> RaycastBox(const Ray3D& ray, const OrientedBox& box) noexcept {
  const float length = glm::length(ray.direction);
  if (!(length > 0.0f)) return std::nullopt;
  // In the box's frame the box is axis aligned around the origin; the unit direction keeps the
  // slab parameters in world units.
  const glm::quat toLocal = glm::conjugate(glm::normalize(box.rotation));
  const glm::vec3 origin = toLocal * (ray.origin - box.center);
  const glm::vec3 direction = toLocal * (ray.direction / length);

  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float half = box.halfExtents[axis];
    if (std::abs(direction[axis]) < PARALLEL_EPSILON) {
      if (origin[axis] < -half || origin[axis] > half) return std::nullopt;
      continue;
    }
    float tNear = (-half - origin[axis]) / direction[axis];
    float tFar = (half - origin[axis]) / direction[axis];
    if (tNear > tFar) std::swap(tNear, tFar);
    enter = std::max(enter, tNear);
    exit = std::min(exit, tFar);
    if (enter > exit) return std::nullopt;
  }
  if (exit < 0.0f) return std::nullopt;
  return std::max(enter, 0.0f);
}

int RaycastBoxes(const Ray3D& ray, std::span<const OrientedBox> boxes, std::span<RayHit> outHits) noexcept {
  const float length = glm::length(ray.direction);
  if (outHits.empty() || !(length > 0.0f)) return 0;
  const glm::vec3 unit = ray.direction / length;
  std::size_t count = 0;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const auto distance = RaycastBox(ray, boxes[i]);
    if (!distance) continue;
    // Insertion into the sorted buffer; a full buffer drops its farthest hit.
    std::size_t at = count;
    while (at > 0 && outHits[at - 1].distance > *distance) --at;
    if (at >= outHits.size()) continue;
    const std::size_t last = std::min(count, outHits.size() - 1);
    for (std::size_t j = last; j > at; --j) outHits[j] = outHits[j - 1];
    outHits[at] = RayHit{*distance, ray.origin + unit * *distance, static_cast<int>(i), boxes[i].userData};
    count = std::min(count + 1, outHits.size());
  }
  return static_cast<int>(count);
}

}  // namespace Orvane::Engine
