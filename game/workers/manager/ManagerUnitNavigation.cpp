/*
 * Drives the manager's endless cycle as a coroutine: wait until some mine has gold, walk to the
 * mines one by one, return to the storage point, and announce the end of the cycle. The set
 * elevatorPointsToVisit holds the state between the steps: the search fills it, each visit shrinks
 * or empties it, and the walk home starts once it is empty. Each leg is a shortest path over the
 * elevator points, adjusted to end at a collect point. A leg that cannot be built ends the process
 * with a logged error.
 */
#include "game/workers/manager/ManagerUnitNavigation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/async/Awaitables.h"
#include "engine/render/DebugDraw.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "game/maps/Map.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/storehouse_cell/StorehouseCell.h"
#include "game/work_cells/working_cells/ElevatorState.h"
#include "game/work_cells/working_cells/MiningState.h"
#include "game/work_cells/working_cells/ReadyTunnelState.h"
#include "game/workers/manager/PathFollower2D.h"
#include "navigation/GraphDebugDrawing.h"
#include "navigation/PointText.h"

namespace Orvane::Game::Workers::Manager {

namespace {

// A leg that cannot be built ends the cycle; the failure names where the manager stands.
class LegError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

constexpr float PATH_POINT_RADIUS = 0.05f;

}  // namespace

// Orders by x, then by y: (1, 5) comes before (2, 0) and after (1, 2). The comparison is exact, so
// two points are the same only when both coordinates are equal to the last bit.
bool ManagerUnitNavigation::PointLess(const glm::vec2& a, const glm::vec2& b) {
  return a.x < b.x || (a.x == b.x && a.y < b.y);
}

// The storage point is the owner's position at this moment and is not read again. The graph is
// sized for every working cell plus two more nodes, the storehouse's elevator point and the place
// where the manager stands: 6 cells give 8.
ManagerUnitNavigation::ManagerUnitNavigation(Engine::Transform& ownerTransform,
                                             std::shared_ptr<PathFollower2D> follower, const Maps::Map& map,
                                             float cellSizeErrorFactor, float checkCellsToVisitSecondsDelay)
    : transform(ownerTransform),
      startingStoragePoint(ownerTransform.Position().x, ownerTransform.Position().y),
      checkCellsToVisitDelay(checkCellsToVisitSecondsDelay),
      pathFollower(std::move(follower)),
      cellsMap(&map),
      navigationGraph(map.CellSize() * (1.0f + cellSizeErrorFactor), static_cast<int>(map.WorkingCells().size()) + 2) {}

// The coroutine holds a shared pointer to this object, so it stays alive across the waits even if
// the unit drops its own. The object must therefore already be owned by a shared_ptr when this is
// called.
void ManagerUnitNavigation::StartNavigationProcess() { StartNavigationProcessAsync(shared_from_this()).Forget(); }

Engine::Task<> ManagerUnitNavigation::StartNavigationProcessAsync(std::shared_ptr<ManagerUnitNavigation> self) {
  try {
    for (;;) {
      // The search returns only with at least one mine to visit. The shaft points are collected
      // after it and stay fixed for the whole cycle, so a tunnel that becomes ready during the
      // walk joins the graph in the next one.
      co_await self->FindCellsToVisitAsync();
      co_await self->VisitCellsAsync(self->CollectGraphInitialMovementPoints());
      self->NavigationCycleEnded();
    }
  } catch (const LegError& error) {
    Engine::Log::Error("{}", error.what());
  }
}

Engine::Task<> ManagerUnitNavigation::FindCellsToVisitAsync() {
  while (elevatorPointsToVisit.empty()) {
    // The wait comes before the first scan as well, so every cycle begins with a pause and an idle
    // shaft is polled at this interval.
    co_await Engine::Delay(checkCellsToVisitDelay, Engine::Timing::Early);
    for (const auto& handle : cellsMap->WorkingCells()) {
      WorkCells::WorkingCell& cell = handle.Get();
      const auto& mining = cell.MiningState();
      if (cell.ReadyTunnelState().IsReadyTunnel() && mining.IsActive() && mining.HasGoldToWithdraw())
        elevatorPointsToVisit.emplace(cell.ElevatorState().ElevatorPoint(), handle);
    }
  }
}

std::vector<glm::vec2> ManagerUnitNavigation::CollectGraphInitialMovementPoints() const {
  std::vector<glm::vec2> points;
  points.reserve(cellsMap->WorkingCells().size() + 2);
  for (const auto& handle : cellsMap->WorkingCells()) {
    const WorkCells::WorkingCell& cell = handle.Get();
    // Ready tunnels count whether or not they have gold, since the manager may have to pass them
    // on the way to a farther mine.
    if (cell.ReadyTunnelState().IsReadyTunnel()) points.push_back(cell.ElevatorState().ElevatorPoint());
  }
  points.push_back(StorehouseElevatorPoint());
  return points;
}

Engine::Task<> ManagerUnitNavigation::VisitCellsAsync(std::vector<glm::vec2> shaftPoints) {
  // Where the manager stands joins the shaft's graph for each leg: the storage point, then each
  // leg's end.
  glm::vec2 place = startingStoragePoint;
  while (!elevatorPointsToVisit.empty()) {
    Navigation::GraphPath path = GetShortestPathToTargetCell(shaftPoints, place);
    glm::vec2 elevatorPoint{0.0f};
    glm::vec2 mineCollectPoint{0.0f};
    // Has to run while the path still ends at the mine's elevator point, which is the key needed
    // for the visit after the walk.
    ModifyPathToIncludeMineCollectPoint(path, false, elevatorPoint, mineCollectPoint);
    place = mineCollectPoint;
    // Copied for the debug drawing before the path is moved into the follower.
    debugDrawPath = path;
    co_await pathFollower->MoveByPath(std::move(path));
    co_await Engine::Delay(cellVisitedDelay, Engine::Timing::Early);
    // Removes this mine or all of them, which is what lets the loop end.
    ElevatorPointVisited(elevatorPoint);
  }
  Navigation::GraphPath home = GetPathToStartingStorage(shaftPoints, place);
  co_await pathFollower->MoveByPath(std::move(home));
}

void ManagerUnitNavigation::NavigationCycleEnded() { CycleCompleted.Raise(); }

// Picks the nearest of the remaining mines from where the manager stands now, so the visiting
// order is decided leg by leg. No path at all and a path without points are reported as different
// failures; callers can rely on at least one point.
Navigation::GraphPath ManagerUnitNavigation::GetShortestPathToTargetCell(const std::vector<glm::vec2>& shaftPoints,
                                                                         glm::vec2 place) {
  std::vector<glm::vec2> targets;
  targets.reserve(elevatorPointsToVisit.size());
  for (const auto& entry : elevatorPointsToVisit) targets.push_back(entry.first);
  const glm::vec2 start = CurrentPoint();
  std::optional<Navigation::GraphPath> path =
      navigationGraph.GetShortestPathToNearestFrom(shaftPoints, place, start, targets);
  if (!path) throw LegError("Manager cannot start a leg at " + Navigation::PointText(start) + ": no path to any mine");
  if (path->PointsCount() == 0) throw LegError("Manager cannot reach any mine from " + Navigation::PointText(start));
  return std::move(*path);
}

// Needs a path with at least one point, whose last one is a key of elevatorPointsToVisit unless it
// leads to the storehouse. Coming down a shaft, (0, 0), (0, -6) with collect point (3, -6) gets
// that point appended. Coming along the row, (5, -6), (0, -6) becomes (5, -6), (3, -6), which
// avoids walking to the elevator and back.
void ManagerUnitNavigation::ModifyPathToIncludeMineCollectPoint(Navigation::GraphPath& path, bool isStoreHouseCell,
                                                                glm::vec2& elevatorPoint,
                                                                glm::vec2& mineCollectPoint) const {
  const int count = path.PointsCount();
  elevatorPoint = path.GetPoint(count - 1);
  mineCollectPoint =
      isStoreHouseCell ? startingStoragePoint : elevatorPointsToVisit.at(elevatorPoint)->MiningState().CollectPoint();
  // A mine (or the storage) reached along its own row is walked to directly.
  if (count >= 2 && std::abs(path.GetPoint(count - 2).y - elevatorPoint.y) < std::numeric_limits<float>::denorm_min())
    path.RemovePoint(count - 1, path.Distance());
  path.AddPoint(mineCollectPoint, path.Distance());
}

// True from the handler drops just this mine. False, or no result at all, drops every remaining
// one, so VisitCellsAsync turns home.
void ManagerUnitNavigation::ElevatorPointVisited(glm::vec2 elevatorPoint) {
  const auto found = elevatorPointsToVisit.find(elevatorPoint);
  if (found == elevatorPointsToVisit.end()) return;
  // The handle is copied out of the entry, so it does not depend on the entry surviving the
  // callback.
  const Engine::Handle<WorkCells::WorkingCell> cell = found->second;
  const std::optional<bool> goOn = CellVisited.Raise(cell.Get());
  if (goOn.value_or(false))
    elevatorPointsToVisit.erase(elevatorPoint);
  else
    elevatorPointsToVisit.clear();
}

Navigation::GraphPath ManagerUnitNavigation::GetPathToStartingStorage(const std::vector<glm::vec2>& shaftPoints,
                                                                      glm::vec2 place) {
  const glm::vec2 start = CurrentPoint();
  const glm::vec2 storehouse[] = {StorehouseElevatorPoint()};
  std::optional<Navigation::GraphPath> found =
      navigationGraph.GetShortestPathToNearestFrom(shaftPoints, place, start, storehouse);
  if (!found || found->PointsCount() == 0)
    throw LegError("Manager cannot walk home from " + Navigation::PointText(start) + " to the storehouse at " +
                   Navigation::PointText(storehouse[0]));
  Navigation::GraphPath path = std::move(*found);
  glm::vec2 elevatorPoint{0.0f};
  glm::vec2 storagePoint{0.0f};
  // With true, the path ends at the storage point instead of a mine's collect point; the two
  // output points are not needed here.
  ModifyPathToIncludeMineCollectPoint(path, true, elevatorPoint, storagePoint);
  debugDrawPath = path;
  return path;
}

glm::vec2 ManagerUnitNavigation::CurrentPoint() const {
  const glm::vec3 position = transform->Position();
  return {position.x, position.y};
}

glm::vec2 ManagerUnitNavigation::StorehouseElevatorPoint() const {
  return cellsMap->StorehousCell().ElevatorState().ElevatorPoint();
}

void ManagerUnitNavigation::DrawDebugInfo() const {
  if (!Engine::Application::IsEditor()) return;
  Navigation::GraphDebugDrawing::DrawNodeGraph(navigationGraph);
  DrawCurrentPath();
}

void ManagerUnitNavigation::DrawCurrentPath() const {
  using Navigation::GraphDebugDrawing;
  const int count = debugDrawPath.PointsCount();
  if (count == 0) return;
  GraphDebugDrawing::DrawPathLines(debugDrawPath, GraphDebugDrawing::MAGENTA);
  for (int i = 0; i < count; ++i) {
    // The start is tested first, so a path of a single point is drawn in the start colour.
    const glm::vec4 color = i == 0           ? GraphDebugDrawing::BLUE
                            : i == count - 1 ? GraphDebugDrawing::MAGENTA
                                             : GraphDebugDrawing::BLACK;
    GraphDebugDrawing::DrawPoint(debugDrawPath.GetPoint(i), PATH_POINT_RADIUS, color);
  }
}

}  // namespace Orvane::Game::Workers::Manager
