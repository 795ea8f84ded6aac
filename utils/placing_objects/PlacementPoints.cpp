/*
 * Turns the transforms listed in the settings into PlacePoint objects on first demand and hands
 * later readers the same shared list. Gizmo drawing goes through DrawnPoints, which reads that
 * cache but does not fill it, so drawing creates no lasting state. The editor command extends the
 * transform list and, when the object has a scene, replaces the cache.
 */
#include "utils/placing_objects/PlacementPoints.h"

#include <algorithm>

#include "engine/render/DebugDraw.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Registration.h"

using Orvane::Utils::PlacingObjects::PlacementPoints;

ORVANE_REGISTER_COMPONENT(PlacementPoints, "PlacementPoints") {
  r.Settings(&PlacementPoints::settings)
      .Header("PlacementPoints")
      .Field("transformsPoints", &PlacementPoints::Settings::transformsPoints)
      .Header("DebugPlacementPoints")
      .Field("highlightPoints", &PlacementPoints::Settings::highlightPoints);
  r.Button("DebugAddPointsFromChildren", &PlacementPoints::DebugAddPointsFromChildren);
}

namespace Orvane::Utils::PlacingObjects {

std::shared_ptr<const PlacePointList> PlacementPoints::SharedPoints() {
  // SetPoints swaps in a new list rather than editing the old one, so a caller still holding an
  // earlier pointer keeps its list and points unchanged.
  if (!workerPoints) SetPoints(GenerateAllPoints());
  return workerPoints;
}

PlacePointList PlacementPoints::GenerateAllPoints() const {
  PlacePointList points;
  points.reserve(settings.transformsPoints.size());
  for (const auto& transform : settings.transformsPoints)
    points.push_back(std::make_shared<PlacePoint>(transform.Get()));
  return points;
}

PlacePointList PlacementPoints::DrawnPoints() const {
  // Compares entry by entry, so a reordered or replaced transform fails even when the sizes match.
  // Two dead handles both read as null and count as equal.
  const auto follows = [this] {
    if (!workerPoints || workerPoints->size() != settings.transformsPoints.size()) return false;
    for (std::size_t i = 0; i < workerPoints->size(); ++i)
      if ((*workerPoints)[i]->TryPoint() != settings.transformsPoints[i].TryGet()) return false;
    return true;
  };
  if (follows()) return *workerPoints;
  PlacePointList points;
  // These points start with a zero offset, and dead transforms are dropped, so the result can be
  // shorter than the settings list.
  for (const auto& transform : settings.transformsPoints)
    if (Engine::Transform* alive = transform.TryGet()) points.push_back(std::make_shared<PlacePoint>(*alive));
  return points;
}

void PlacementPoints::DrawPoints(const PlacePointList& points, const glm::vec4& colour) {
  constexpr float RADIUS = 0.1f;
  for (const PlacePointPtr& point : points) {
    // The shared list can hold points whose transform is gone, and both reads below need a live
    // one.
    if (!point->TryPoint()) continue;
    Engine::DebugDraw::WireSphere(point->Position(), RADIUS, colour);
    Engine::DebugDraw::Ray(point->Position(), point->Dir(), colour);
  }
}

void PlacementPoints::DrawDebug() { DrawPoints(DrawnPoints(), settings.highlightPoints); }

namespace {
void CollectActiveDescendants(const Engine::GameObject& object, std::vector<Engine::Transform*>& found) {
  for (const auto& child : object.Children()) {
    // Skipping an inactive child skips its whole subtree. Parents are added before their children,
    // and that order becomes the order of the points.
    if (!child->ActiveInHierarchy()) continue;
    found.push_back(&child->GetTransform());
    CollectActiveDescendants(*child, found);
  }
}
}  // namespace

void PlacementPoints::DebugAddPointsFromChildren() {
  std::vector<Engine::Transform*> descendants;
  CollectActiveDescendants(GetGameObject(), descendants);
  for (Engine::Transform* transform : descendants) {
    // Compares addresses against the list as it grows, so a transform is not appended twice.
    const bool listed = std::any_of(settings.transformsPoints.begin(), settings.transformsPoints.end(),
                                    [&](const auto& known) { return known.TryGet() == transform; });
    if (!listed) settings.transformsPoints.emplace_back(transform);
  }
  // The rebuilt points are new objects with zero offsets.
  if (GetGameObject().GetScene()) SetPoints(GenerateAllPoints());
}

}  // namespace Orvane::Utils::PlacingObjects
