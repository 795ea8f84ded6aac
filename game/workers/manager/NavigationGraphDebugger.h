#pragma once
// An editor tool for trying the navigation graph by hand: a designer enters points, a cell size,
// a start point and end points (as places in the point list), then builds the graph and its
// shortest paths, walks a test object along one of them, or clears everything. While the object
// is selected in the editor, DrawDebugInfo shows the points, the graph and the paths. It plays
// no part in the game.
//
// Places into `points` are clamped to the list: below 0 gives the first point, beyond the end
// the last.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "engine/core/Transform.h"
#include "game/workers/manager/PathFollower2D.h"
#include "navigation/GraphPath.h"
#include "navigation/NavigationGraph.h"

namespace Orvane::Game::Workers::Manager {

class NavigationGraphDebugger : public Engine::Behaviour {
 public:
  // "Build Shortest Path Graph": clears, then builds the graph from `points` and keeps the
  // shortest paths from the start point to the end points.
  void GetShortestPath();
  // "Clear Graph": forgets the paths, the graph and the follower.
  void ClearGraph();
  // "Move unit by path": walks `objectToMove` along the path at `pathIndexToMoveBy` (clamped),
  // without awaiting; nothing happens without built paths.
  void MoveUnitByPath();
  // The start point and the end points from their places in `points`; nothing changes when
  // `points` is empty.
  void GenerateStartEndPoints();

  // Editor drawing while the object is selected; records nothing outside editor mode.
  void DrawDebugInfo();
  void OnDrawGizmosSelected() override { DrawDebugInfo(); }

  // The tool's level data; a copy takes these, not a built graph.
  struct Settings {
    std::vector<glm::vec2> points;
    glm::vec2 cellSize{1.0f, 1.0f};
    std::int32_t starPathPointIndex = 0;
    std::vector<std::int32_t> endPathPointIndexes;
    std::int32_t pathIndexToMoveBy = 0;
    Engine::Handle<Engine::Transform> objectToMove;
    float moveSpeed = 1.0f;
  };
  Settings settings;

  glm::vec2 PathStartPoint() const { return pathStartPoint; }
  const std::vector<glm::vec2>& PathEndPoints() const { return pathEndPoints; }
  // Empty before a build and after a clear.
  const std::optional<std::vector<Navigation::GraphPath>>& ShortestPaths() const { return shortestPaths; }
  const Navigation::NavigationGraph* Graph() const { return navigationGraph.get(); }
  PathFollower2D* PathFollower() const { return pathFollower.get(); }
  std::int32_t UnitPathIndex() const { return unitPathIndex; }

 protected:
  bool WantsUpdate() const override { return false; }
  void OnDestroy() override;

 private:
  ORVANE_REFLECTED;
  glm::vec2 PointAt(std::int32_t index) const;
  void DrawBasicPoints();
  void DrawDesiredPathPoints();
  void DrawNodeGraph();
  void DrawShortestPaths();
  void DrawStartEndPoints();

  glm::vec2 pathStartPoint{0.0f};
  std::vector<glm::vec2> pathEndPoints;
  std::unique_ptr<Navigation::NavigationGraph> navigationGraph;
  std::optional<std::vector<Navigation::GraphPath>> shortestPaths;
  std::unique_ptr<PathFollower2D> pathFollower;
  std::int32_t unitPathIndex = -1;
};

}  // namespace Orvane::Game::Workers::Manager
