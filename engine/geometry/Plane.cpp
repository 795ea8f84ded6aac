/*
 * Builds a plane from a normal and a point, and answers distance, nearest-point and ray queries
 * from one signed distance, which relies on the unit normal.
 */
#include "engine/geometry/Plane.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace Orvane::Engine {

Plane::Plane(glm::vec3 inNormal, glm::vec3 point) {
  const float length = glm::length(inNormal);
  normal = length > 0.0f ? inNormal / length : glm::vec3(0.0f);
  distance = -glm::dot(normal, point);
}

float Plane::GetDistanceToPoint(glm::vec3 point) const { return glm::dot(normal, point) + distance; }

glm::vec3 Plane::ClosestPointOnPlane(glm::vec3 point) const { return point - normal * GetDistanceToPoint(point); }

bool Plane::Raycast(const Render::Ray& ray, float& enter) const {
  const float along = glm::dot(ray.direction, normal);
  if (std::abs(along) < 1e-7f) {
    enter = 0.0f;
    return false;
  }
  // With the origin 10 in front and along -0.5, enter is 20.
  enter = -GetDistanceToPoint(ray.origin) / along;
  return enter > 0.0f;
}

}  // namespace Orvane::Engine
