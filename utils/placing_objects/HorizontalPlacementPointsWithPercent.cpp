/*
 * Measures where a standing spot lies between two borders and draws that measure for debugging.
 * Percent and drawing both start from the object's current world position, so the labels and the
 * border marks agree after the object moves.
 */
#include "utils/placing_objects/HorizontalPlacementPointsWithPercent.h"

#include <cmath>

#include "engine/render/DebugDraw.h"
#include "engine/reflect/Registration.h"
#include "engine/text/Format.h"

using Orvane::Utils::PlacingObjects::HorizontalPlacementPointsWithPercent;
using Orvane::Utils::PlacingObjects::PlacementPoints;

// The borders are a second settings block, next to the one inherited from PlacementPoints, which
// Base brings in.
ORVANE_REGISTER_COMPONENT(HorizontalPlacementPointsWithPercent, "HorizontalPlacementPointsWithPercent") {
  r.Base<PlacementPoints>();
  using Settings = HorizontalPlacementPointsWithPercent::BorderSettings;
  r.Settings(&HorizontalPlacementPointsWithPercent::borderSettings)
      .Header("HorizontalPlacementPointsWithPercent")
      .Field("leftOffsetBorderX", &Settings::leftOffsetBorderX)
      .Field("rightOffsetBorderX", &Settings::rightOffsetBorderX)
      .Header("Debug")
      .Field("highlightBorders", &Settings::highlightBorders)
      .Field("percentHighlightOffset", &Settings::percentHighlightOffset)
      .Field("percentFontSize", &Settings::percentFontSize)
      .Field("percentColor", &Settings::percentColor);
}

namespace Orvane::Utils::PlacingObjects {

// Points for which TryPoint gives nothing are left without a label, since both the label's place
// and its percent need the point's position.
void HorizontalPlacementPointsWithPercent::DrawDebug() {
  constexpr float BORDER_RADIUS = 0.15f;
  const PlacePointList points = DrawnPoints();
  DrawPoints(points, settings.highlightPoints);
  const BorderSettings& borders = borderSettings;
  // Labels are drawn at one size whatever percentFontSize asks: debug labels have one font.
  for (const PlacePointPtr& point : points)
    if (point->TryPoint())
      Engine::DebugDraw::Label(point->Position() + borders.percentHighlightOffset,
                               Engine::Text::FormatNumber(GetPointPercent(*point), "F2"), borders.percentColor);
  const glm::vec3 centre = GetTransform().Position();
  // The offsets are applied along world X, as in GetPointPercent, so with a left offset of zero or
  // less the spheres mark percent 0 and percent 1.
  for (const float offset : {borders.leftOffsetBorderX, borders.rightOffsetBorderX}) {
    const glm::vec3 border = centre + glm::vec3(offset, 0.0f, 0.0f);
    Engine::DebugDraw::Line(centre, border, borders.highlightBorders);
    Engine::DebugDraw::WireSphere(border, BORDER_RADIUS, borders.highlightBorders);
  }
}

float HorizontalPlacementPointsWithPercent::GetPointPercent(const PlacePoint& point) const {
  // Only the left border takes its absolute value: the borders are a signed left offset and a
  // right offset from the object.
  const float objectX = GetTransform().Position().x;
  const BorderSettings& borders = borderSettings;
  // With the object at x = 2 and borders -0.5 and 0.5, a point at 2.25 gives (2.25 - 2 + 0.5) / 1
  // = 0.75. The divisor equals the distance between the borders only while the left offset is not
  // positive.
  return (point.Position().x - objectX - borders.leftOffsetBorderX) /
         (std::fabs(borders.leftOffsetBorderX) + borders.rightOffsetBorderX);
}

}  // namespace Orvane::Utils::PlacingObjects
