#pragma once
// Standing spots that can be pushed to the right in proportion to their place between the
// leftmost and the rightmost point. Corners and percents are fixed once, when the object is
// created (or on the first stretch, whichever comes first); later moves of the transforms move
// the points but not their percents.
#include <unordered_map>

#include <glm/glm.hpp>

#include "utils/placing_objects/PlacementPoints.h"

namespace Orvane::Utils::PlacingObjects {

class StretchPlacementPoints : public PlacementPoints {
 public:
  struct StretchSettings {
    float maxRightStretch = 1.0f;
    glm::vec4 highlightBorder{0.0f, 1.0f, 1.0f, 1.0f};
  };
  StretchSettings stretchSettings;

  // Every point's offset becomes (percent × percentStretch × maxRightStretch, 0, 0); replaced,
  // not added, so 0 puts every point back.
  void SetPercentStretch(float percentStretch);

  float PointPercent(const PlacePoint& point);
  const glm::vec3& RightCornerPosition() {
    EnsureCorners();
    return rightCornerPosition;
  }
  const glm::vec3& LeftCornerPosition() {
    EnsureCorners();
    return leftCornerPosition;
  }

 protected:
  void Awake() override { EnsureCorners(); }
  // The points, then a line from the rightmost point's transform (offsets left out) as far to
  // the right as the stretch may move it, with a sphere at its end.
  void DrawDebug() override;

 private:
  ORVANE_REFLECTED;
  // Throws when there are no points: the corners need at least one.
  void EnsureCorners();

  glm::vec3 rightCornerPosition{0.0f};
  glm::vec3 leftCornerPosition{0.0f};
  std::unordered_map<const PlacePoint*, float> pointsWithPercent;
  bool cornersTaken = false;
};

}  // namespace Orvane::Utils::PlacingObjects
