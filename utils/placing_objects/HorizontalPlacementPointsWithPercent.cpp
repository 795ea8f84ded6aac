#include "utils/placing_objects/HorizontalPlacementPointsWithPercent.h"

#include <cmath>

#include "engine/Registration.h"

using Orvane::Utils::PlacingObjects::HorizontalPlacementPointsWithPercent;
using Orvane::Utils::PlacingObjects::PlacementPoints;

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

float HorizontalPlacementPointsWithPercent::GetPointPercent(const PlacePoint& point) const {
  // Only the left border takes its absolute value: the borders are a signed left offset and a
  // right offset from the object.
  const float objectX = GetTransform().Position().x;
  const BorderSettings& borders = borderSettings;
  return (point.Position().x - objectX - borders.leftOffsetBorderX) /
         (std::fabs(borders.leftOffsetBorderX) + borders.rightOffsetBorderX);
}

}  // namespace Orvane::Utils::PlacingObjects
