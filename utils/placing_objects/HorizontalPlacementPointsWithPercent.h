#pragma once
// Standing spots with a left and a right border on the X axis, both offsets from the object's
// own world position (read at each call, so the borders move with the object). A point's
// percent tells how far from the left border (0) towards the right border (1) it lies.
#include <glm/glm.hpp>

#include "utils/placing_objects/PlacementPoints.h"

namespace Orvane::Utils::PlacingObjects {

class HorizontalPlacementPointsWithPercent : public PlacementPoints {
 public:
  // Not clamped: points outside the borders give values below 0 or above 1. Needs
  // |leftOffsetBorderX| + rightOffsetBorderX != 0.
  float GetPointPercent(const PlacePoint& point) const;

 protected:
  // The points with their percents as labels, then the two borders, each a line from the
  // object and a sphere at its end; replaces the plain points' drawing.
  void DrawDebug() override;

 public:
  struct BorderSettings {
    float leftOffsetBorderX = -0.5f;
    float rightOffsetBorderX = 0.5f;
    glm::vec4 highlightBorders{1.0f, 1.0f, 0.0f, 1.0f};
    glm::vec3 percentHighlightOffset{0.0f, 0.2f, 0.0f};
    int percentFontSize = 12;
    glm::vec4 percentColor{1.0f, 1.0f, 1.0f, 1.0f};
  };
  BorderSettings borderSettings;
};

}  // namespace Orvane::Utils::PlacingObjects
