#include "game/workers/manager/NavigationGraphDebugger.h"

#include <algorithm>

#include "engine/reflect/Registration.h"
#include "engine/core/Time.h"
#include "navigation/GraphDebugDrawing.h"

using Orvane::Game::Workers::Manager::NavigationGraphDebugger;

ORVANE_REGISTER_COMPONENT(NavigationGraphDebugger, "NavigationGraphDebugger") {
  using Settings = NavigationGraphDebugger::Settings;
  r.Settings(&NavigationGraphDebugger::settings)
      .Field("points", &Settings::points)
      .Field("cellSize", &Settings::cellSize)
      .Field("starPathPointIndex", &Settings::starPathPointIndex)
      .Field("endPathPointIndexes", &Settings::endPathPointIndexes)
      // Set apart from the graph's settings: it belongs to the walking test.
      .Space()
      .Field("pathIndexToMoveBy", &Settings::pathIndexToMoveBy)
      .Field("objectToMove", &Settings::objectToMove)
      .Field("moveSpeed", &Settings::moveSpeed);
  r.Button("Build Shortest Path Graph", &NavigationGraphDebugger::GetShortestPath);
  r.Button("Clear Graph", &NavigationGraphDebugger::ClearGraph);
  r.Button("Move unit by path", &NavigationGraphDebugger::MoveUnitByPath);
}

namespace Orvane::Game::Workers::Manager {

using Navigation::GraphDebugDrawing;
using Navigation::NavigationGraph;

namespace {
constexpr float POINT_RADIUS = 0.05f;
}

// Needs a non-empty list, which GenerateStartEndPoints checks first: with no points the upper
// bound would be -1, below the lower one, and std::clamp does not allow that. With four points
// `last` is 3, so index 9 gives point 3 and index -2 gives point 0.
glm::vec2 NavigationGraphDebugger::PointAt(std::int32_t index) const {
  const auto last = static_cast<std::int32_t>(settings.points.size()) - 1;
  return settings.points[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

void NavigationGraphDebugger::GenerateStartEndPoints() {
  if (settings.points.empty()) return;
  pathStartPoint = PointAt(settings.starPathPointIndex);
  pathEndPoints.clear();
  for (const std::int32_t index : settings.endPathPointIndexes) pathEndPoints.push_back(PointAt(index));
}

void NavigationGraphDebugger::GetShortestPath() {
  // Clearing comes first because it also zeroes the start point and empties the end points; after
  // GenerateStartEndPoints it would wipe the query's input.
  ClearGraph();
  GenerateStartEndPoints();
  if (settings.objectToMove) {
    pathFollower = std::make_unique<PathFollower2D>(settings.objectToMove.Get());
    // The speed is read here only, so a changed `moveSpeed` reaches the follower with the next
    // build.
    pathFollower->UpdateMovingSpeed(settings.moveSpeed);
  }
  navigationGraph = std::make_unique<NavigationGraph>(settings.cellSize, static_cast<int>(settings.points.size()));
  shortestPaths = navigationGraph->GetShortestPaths(settings.points, pathStartPoint, pathEndPoints);
}

void NavigationGraphDebugger::ClearGraph() {
  if (shortestPaths) shortestPaths->clear();
  if (navigationGraph) navigationGraph->ClearGraph();
  pathStartPoint = glm::vec2(0.0f);
  pathEndPoints.clear();
  // Destroying the follower kills its running segment, so a walk does not outlive the graph it was
  // started on.
  pathFollower.reset();
  shortestPaths.reset();
  navigationGraph.reset();
}

void NavigationGraphDebugger::MoveUnitByPath() {
  // A build can leave an empty list, for instance when no end point is in the graph; `last` would
  // then be -1, so that case returns here too.
  if (!shortestPaths || !pathFollower || shortestPaths->empty()) return;
  const auto last = static_cast<std::int32_t>(shortestPaths->size()) - 1;
  unitPathIndex = std::clamp(settings.pathIndexToMoveBy, 0, last);
  // MoveByPath takes its path by value, so the walk keeps its own points even when `shortestPaths`
  // is cleared meanwhile.
  pathFollower->MoveByPath((*shortestPaths)[static_cast<std::size_t>(unitPathIndex)]).Forget();
}

void NavigationGraphDebugger::OnDestroy() {
  // A walk in progress ends with its object: the follower stops its segment before it goes.
  pathFollower.reset();
}

void NavigationGraphDebugger::DrawDebugInfo() {
  if (!Engine::Application::IsEditor()) return;
  DrawBasicPoints();
  DrawDesiredPathPoints();
  DrawNodeGraph();
  DrawShortestPaths();
}

void NavigationGraphDebugger::DrawBasicPoints() {
  for (const glm::vec2 point : settings.points)
    GraphDebugDrawing::DrawPoint(point, POINT_RADIUS, GraphDebugDrawing::YELLOW);
}

void NavigationGraphDebugger::DrawStartEndPoints() {
  GraphDebugDrawing::DrawPoint(pathStartPoint, POINT_RADIUS, GraphDebugDrawing::BLUE);
  for (const glm::vec2 point : pathEndPoints)
    GraphDebugDrawing::DrawPoint(point, POINT_RADIUS, GraphDebugDrawing::MAGENTA);
}

void NavigationGraphDebugger::DrawDesiredPathPoints() {
  GenerateStartEndPoints();
  DrawStartEndPoints();
}

void NavigationGraphDebugger::DrawNodeGraph() {
  if (navigationGraph) GraphDebugDrawing::DrawNodeGraph(*navigationGraph);
}

void NavigationGraphDebugger::DrawShortestPaths() {
  if (!shortestPaths) return;
  DrawStartEndPoints();
  for (std::size_t i = 0; i < shortestPaths->size(); ++i) {
    const bool walked = static_cast<std::int32_t>(i) == unitPathIndex;
    GraphDebugDrawing::DrawPathLines((*shortestPaths)[i],
                                     walked ? GraphDebugDrawing::WHITE : GraphDebugDrawing::MAGENTA);
  }
}

}  // namespace Orvane::Game::Workers::Manager
