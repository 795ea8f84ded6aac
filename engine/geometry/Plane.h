#pragma once
// An infinite plane stored as a unit normal and a distance: the points p with
// dot(normal, p) + distance == 0.
#include <glm/vec3.hpp>

#include "engine/render/Ray.h"

namespace Orvane::Engine {

struct Plane {
  glm::vec3 normal{0.0f, 0.0f, 1.0f};
  float distance = 0.0f;

  Plane() = default;
  // The plane through `point` with `inNormal` (normalised here; a zero normal stays zero and
  // then meets no ray).
  Plane(glm::vec3 inNormal, glm::vec3 point);

  float GetDistanceToPoint(glm::vec3 point) const;
  glm::vec3 ClosestPointOnPlane(glm::vec3 point) const;
  // The signed distance along `ray` to the plane in `enter`; true only when it lies ahead of the
  // origin. A ray parallel to the plane gives false and an `enter` of 0.
  bool Raycast(const Render::Ray& ray, float& enter) const;
};

}  // namespace Orvane::Engine
