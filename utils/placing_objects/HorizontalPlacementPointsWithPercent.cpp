#include "utils/placing_objects/HorizontalPlacementPointsWithPercent.h"

#include <cmath>

using Orvane::Utils::PlacingObjects::HorizontalPlacementPointsWithPercent;
using Orvane::Utils::PlacingObjects::PlacementPoints;

ORVANE_REGISTER_COMPONENT(HorizontalPlacementPointsWithPercent, "HorizontalPlacementPointsWithPercent") {
  r.Base<PlacementPoints>();
  r.Header("HorizontalPlacementPointsWithPercent")
      .Field("leftOffsetBorderX", &HorizontalPlacementPointsWithPercent::leftOffsetBorderX);
  r.Field("rightOffsetBorderX", &HorizontalPlacementPointsWithPercent::rightOffsetBorderX);
  r.Header("Debug").Field("highlightBorders", &HorizontalPlacementPointsWithPercent::highlightBorders);
  r.Field("percentHighlightOffset", &HorizontalPlacementPointsWithPercent::percentHighlightOffset);
  r.Field("percentFontSize", &HorizontalPlacementPointsWithPercent::percentFontSize);
  r.Field("percentColor", &HorizontalPlacementPointsWithPercent::percentColor);
}

namespace Orvane::Utils::PlacingObjects {

float HorizontalPlacementPointsWithPercent::GetPointPercent(const PlacePoint& point) const {
  // Only the left border takes its absolute value: the borders are a signed left offset and a
  // right offset from the object.
  const float objectX = GetTransform().Position().x;
  return (point.Position().x - objectX - leftOffsetBorderX) / (std::fabs(leftOffsetBorderX) + rightOffsetBorderX);
}

}  // namespace Orvane::Utils::PlacingObjects
