#pragma once
// An ordered set of standing spots laid out as transforms in the level. The PlacePoint list is
// built on the first read of Points and kept for the life of the behaviour, so everyone who
// reads it shares the same points (and sees the same offsets).
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflection.h"
#include "engine/core/Transform.h"
#include "utils/placing_objects/PlacePoint.h"

namespace Orvane::Utils::PlacingObjects {

class PlacementPoints : public Engine::Behaviour {
 public:
  // A copy takes these; its points are built afresh from its own transforms.
  struct Settings {
    std::vector<Engine::Handle<Engine::Transform>> transformsPoints;
    glm::vec4 highlightPoints{1.0f, 1.0f, 1.0f, 1.0f};
  };
  Settings settings;

  const PlacePointList& Points() { return *SharedPoints(); }
  // The same list, shared with pools that must outlive a read.
  std::shared_ptr<const PlacePointList> SharedPoints();

  const std::vector<Engine::Handle<Engine::Transform>>& TransformsPoints() const { return settings.transformsPoints; }

 protected:
  bool WantsUpdate() const override { return false; }
  // A new list with one new point per transform, in order; the cache is left alone.
  PlacePointList GenerateAllPoints() const;
  // Editor-only drawing while the object is selected: a sphere and a one-unit ray along its
  // forward axis at each point, in `highlightPoints`.
  virtual void DrawDebug();
  void OnDrawGizmosSelected() override { DrawDebug(); }
  // The points as they stand now, for drawing: the shared list while it still follows
  // `transformsPoints` (offsets included), else a list built afresh, so an edit of the list in
  // the inspector shows at once.
  PlacePointList DrawnPoints() const;
  static void DrawPoints(const PlacePointList& points, const glm::vec4& colour);

 private:
  ORVANE_REFLECTED;
  // Editor command: appends the active descendants' transforms not yet listed, then, while the
  // game runs, rebuilds the cache.
  void DebugAddPointsFromChildren();
  void SetPoints(PlacePointList points) { workerPoints = std::make_shared<PlacePointList>(std::move(points)); }

  std::shared_ptr<PlacePointList> workerPoints;
};

}  // namespace Orvane::Utils::PlacingObjects
