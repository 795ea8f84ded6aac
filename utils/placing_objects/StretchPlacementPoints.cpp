/*
 * Measures once where each point stands between the leftmost and rightmost ones, then uses that
 * fraction to shift points along world X. The public methods that need corners or percents call
 * EnsureCorners first, so callers need no set order. Offsets are written into the shared points,
 * so other readers of the same list see the shift. The debug border is computed from the
 * transforms instead and does not trigger the measuring.
 */
#include "utils/placing_objects/StretchPlacementPoints.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/render/DebugDraw.h"
#include "engine/reflect/Registration.h"

using Orvane::Utils::PlacingObjects::PlacementPoints;
using Orvane::Utils::PlacingObjects::StretchPlacementPoints;

ORVANE_REGISTER_COMPONENT(StretchPlacementPoints, "StretchPlacementPoints") {
  r.Base<PlacementPoints>();
  r.Settings(&StretchPlacementPoints::stretchSettings)
      .Header("StretchPlacementPoints")
      .Field("maxRightStretch", &StretchPlacementPoints::StretchSettings::maxRightStretch)
      .Header("DebugStretchPlacementPoints")
      .Field("highlightBorder", &StretchPlacementPoints::StretchSettings::highlightBorder);
}

namespace Orvane::Utils::PlacingObjects {

void StretchPlacementPoints::EnsureCorners() {
  if (cornersTaken) return;
  // Position includes the offset, so an offset set before this first measurement counts towards
  // the corners and percents.
  const PlacePointList& points = Points();
  if (points.empty())
    throw std::logic_error("StretchPlacementPoints on " + GetGameObject().Path() +
                           " has no points: at least one is needed to find its corners");
  // On equal X the later point wins, for both corners.
  const PlacePoint* right = points.front().get();
  const PlacePoint* left = points.front().get();
  for (const auto& point : points) {
    if (!(right->Position().x > point->Position().x)) right = point.get();
    if (!(left->Position().x < point->Position().x)) left = point.get();
  }
  rightCornerPosition = right->Position();
  leftCornerPosition = left->Position();
  // The sum of the corners' absolute X, which is the width between them only when the corners
  // straddle X = 0; level layouts are expected to do so.
  const float span = std::fabs(leftCornerPosition.x) + std::fabs(rightCornerPosition.x);
  // With corners at X = -2 and X = 3 the span is 5, so a point at X = 0.5 gets (0.5 + 2) / 5 =
  // 0.5, the left corner 0 and the right corner 1.
  for (const auto& point : points) pointsWithPercent[point.get()] = (point->Position().x - leftCornerPosition.x) / span;
  // Set last, so a call that throws on an empty list does not count as measured.
  cornersTaken = true;
}

void StretchPlacementPoints::DrawDebug() {
  constexpr float END_RADIUS = 0.15f;
  PlacementPoints::DrawDebug();
  const Engine::Transform* rightmost = nullptr;
  for (const auto& transform : settings.transformsPoints) {
    const Engine::Transform* point = transform.TryGet();
    // Skips dead transforms and keeps the tie rule of EnsureCorners: on equal X the later one
    // wins.
    if (point && (!rightmost || !(rightmost->Position().x > point->Position().x))) rightmost = point;
  }
  if (!rightmost) return;
  const glm::vec3 end = rightmost->Position() + glm::vec3(stretchSettings.maxRightStretch, 0.0f, 0.0f);
  Engine::DebugDraw::Line(rightmost->Position(), end, stretchSettings.highlightBorder);
  Engine::DebugDraw::WireSphere(end, END_RADIUS, stretchSettings.highlightBorder);
}

// Looks the point up by address, not by position, so a point outside the table yields 0.
float StretchPlacementPoints::PointPercent(const PlacePoint& point) {
  EnsureCorners();
  const auto found = pointsWithPercent.find(&point);
  return found == pointsWithPercent.end() ? 0.0f : found->second;
}

// For a percent of 0.5, a percentStretch of 0.8 and a maxRightStretch of 2 the offset is 0.8 on X.
// percentStretch is not clamped, so values above 1 push the right corner past the drawn border.
// Each call raises the OffsetChanges counter once per point, even when the offsets stay the same.
void StretchPlacementPoints::SetPercentStretch(float percentStretch) {
  EnsureCorners();
  for (const auto& point : Points())
    point->SetOffset(
        glm::vec3(pointsWithPercent[point.get()] * percentStretch * stretchSettings.maxRightStretch, 0.0f, 0.0f));
}

}  // namespace Orvane::Utils::PlacingObjects
