/*
 * Holds a path's points together with a length that callers supply; it is never recomputed from
 * the points. Whoever adds or removes a point therefore passes the new total, and CompareTo orders
 * paths by that stored number alone.
 */
#include "navigation/GraphPath.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <utility>

namespace Orvane::Navigation {

GraphPath::GraphPath(std::span<const glm::vec2> points, float distance)
    : points(points.begin(), points.end()), distance(distance) {}

GraphPath::GraphPath(std::vector<glm::vec2>&& points, float distance) : points(std::move(points)), distance(distance) {}

glm::vec2 GraphPath::GetPoint(int pointIndex) const {
  CheckPointIndex(pointIndex, "read");
  return points[static_cast<std::size_t>(pointIndex)];
}

void GraphPath::AddPoint(glm::vec2 point, float newDistance) {
  points.push_back(point);
  distance = newDistance;
}

void GraphPath::FromPath(const GraphPath& path) {
  // Assigning a vector from its own range is not allowed, so copying a path onto itself must stop
  // here.
  if (&path == this) return;
  points.assign(path.points.begin(), path.points.end());
  distance = path.distance;
}

void GraphPath::RemovePoint(int index, float newDistance) {
  CheckPointIndex(index, "remove");
  points.erase(points.begin() + index);
  distance = newDistance;
}

int GraphPath::CompareTo(const GraphPath* other) const {
  if (other == this) return 0;
  if (other == nullptr) return 1;
  const bool thisIsNan = std::isnan(distance);
  const bool otherIsNan = std::isnan(other->distance);
  // NaN would fail both comparisons below and look equal to every number. Here a NaN on this side
  // only gives 0 - 1 = -1, on the other side only 1, and on both 0.
  if (thisIsNan || otherIsNan) return static_cast<int>(otherIsNan) - static_cast<int>(thisIsNan);
  if (distance < other->distance) return -1;
  if (distance > other->distance) return 1;
  return 0;
}

void GraphPath::CheckPointIndex(int pointIndex, const char* operation) const {
  if (pointIndex < 0 || pointIndex >= PointsCount())
    throw std::out_of_range(fmt::format("GraphPath cannot {} point {}: expected 0 <= index < {} (its point count)",
                                        operation, pointIndex, PointsCount()));
}

}  // namespace Orvane::Navigation
