#pragma once
// Rays against oriented 3D boxes: the hit shapes of units, found by a ray from the camera.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <span>

namespace Orvane::Engine {

struct Ray3D {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // any length but zero; distances are in world units
};

struct OrientedBox {
  glm::vec3 center{0.0f};
  glm::vec3 halfExtents{0.5f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  void* userData = nullptr;

  // The box of local centre `localCenter` and local size `size` carried by `world`: the matrix's
  // scale multiplies the size (absolute values, so mirroring keeps a proper box), its rotation
  // turns it. Shear is not representable and is dropped.
  static OrientedBox FromMatrix(const glm::mat4& world, glm::vec3 localCenter, glm::vec3 size,
                                void* userData = nullptr);
};

struct RayHit {
  float distance = 0.0f;  // along the ray, in world units; 0 when the ray starts inside the box
  glm::vec3 point{0.0f};
  int boxIndex = 0;  // index into the boxes handed to RaycastBoxes
  void* userData = nullptr;
};

// The distance along the ray (world units) to where it enters the box, 0 when it starts inside,
// nothing when it misses or the box lies wholly behind the origin. Faces count as the box.
std::optional<float> RaycastBox(const Ray3D& ray, const OrientedBox& box) noexcept;

// Tests every box and writes the nearest hits into `outHits`, nearest first (equal distances keep
// the boxes' order); returns how many it wrote. When more boxes are hit than fit, the nearest ones
// are kept. A zero direction hits nothing. Never allocates.
int RaycastBoxes(const Ray3D& ray, std::span<const OrientedBox> boxes, std::span<RayHit> outHits) noexcept;

}  // namespace Orvane::Engine
