#pragma once
// A walkable path: points from the start point to the end point, both included, and the length
// the search computed for it. A new path is empty with the greatest finite distance, which is
// also what an unreachable node's path looks like.
#include <glm/vec2.hpp>

#include <limits>
#include <span>
#include <vector>

namespace Orvane::Navigation {

class GraphPath {
 public:
  static constexpr float NO_PATH_DISTANCE = std::numeric_limits<float>::max();

  GraphPath() = default;
  GraphPath(std::span<const glm::vec2> points, float distance);
  GraphPath(std::vector<glm::vec2>&& points, float distance);

  float Distance() const { return distance; }
  int PointsCount() const { return static_cast<int>(points.size()); }
  std::span<const glm::vec2> Points() const { return points; }
  // Throws std::out_of_range naming the index and the point count when there is no such point.
  glm::vec2 GetPoint(int pointIndex) const;

  void AddPoint(glm::vec2 point, float newDistance);
  // Takes a copy of the other path's points and its distance.
  void FromPath(const GraphPath& path);
  // Throws std::out_of_range, leaving the path unchanged, when there is no such point.
  void RemovePoint(int index, float newDistance);

  // Orders by distance ascending: negative, zero or positive. The same object is equal, any path
  // is greater than no path (null); a NaN distance sorts before every number.
  int CompareTo(const GraphPath* other) const;
  friend bool operator<(const GraphPath& a, const GraphPath& b) { return a.CompareTo(&b) < 0; }

 private:
  void CheckPointIndex(int pointIndex, const char* operation) const;

  std::vector<glm::vec2> points;
  float distance = NO_PATH_DISTANCE;
};

}  // namespace Orvane::Navigation
