#pragma once
// The manager's endless visiting cycle. Each cycle waits until some mine has gold in its pile,
// walks from the storage point along the shaft to the nearest such mine, then to the next
// nearest, asking its owner at each one whether to go on (CellVisited), then walks back to the
// storage point and reports the end of the cycle (CycleCompleted).
//
// The graph of a cycle is made of the elevator points of the cells whose tunnel was ready when
// the cycle started, the storehouse's elevator point and the place where the manager stands when
// a leg starts. The graph of the shaft's points is kept from leg to leg and cycle to cycle, and
// built again when a cycle finds them changed (a tunnel became ready); the place joins it per leg. Collect points are
// not graph points: a leg is computed to the mine's elevator point and its collect point is appended (the elevator
// point is dropped when the mine is reached along its own row). The level's points must form one connected graph: a leg
// that cannot be built stops the cycle for good with an error line, and the manager stays put.
//
// A plain object owned by the manager unit. The running cycle keeps the object alive, so an
// owner that goes away mid-cycle leaves no dangling cycle behind; such an owner clears its
// subscriptions and stops the follower first.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/async/Task.h"
#include "engine/core/Transform.h"
#include "navigation/GraphPath.h"
#include "navigation/NavigationGraph.h"

namespace Orvane::Game::Maps {
class Map;
}
namespace Orvane::Game::WorkCells {
class WorkingCell;
}

namespace Orvane::Game::Workers::Manager {

class PathFollower2D;

class ManagerUnitNavigation : public std::enable_shared_from_this<ManagerUnitNavigation> {
 public:
  static constexpr float CELL_VISITED_DELAY_SECONDS = 0.5f;

  // Asked at each visited mine: true = go on to the next mine, false = go home. With nobody
  // answering, the manager goes home.
  class CellVisitedEvent {
   public:
    using Callback = std::function<bool(WorkCells::WorkingCell&)>;
    void Subscribe(Callback callback) { callback_ = std::move(callback); }
    void Unsubscribe() { callback_ = nullptr; }
    bool HasSubscriber() const { return static_cast<bool>(callback_); }
    std::optional<bool> Raise(WorkCells::WorkingCell& cell) const {
      if (!callback_) return std::nullopt;
      return callback_(cell);
    }

   private:
    Callback callback_;
  };
  CellVisitedEvent CellVisited;
  // Raised when the manager is back at the storage point.
  Engine::Event<> CycleCompleted;

  // The storage point is the transform's x and y now. The graph's cell size is the map's, widened
  // by `cellSizeErrorFactor` on both axes.
  ManagerUnitNavigation(Engine::Transform& transform, std::shared_ptr<PathFollower2D> pathFollower,
                        const Maps::Map& cellsMap, float cellSizeErrorFactor, float checkCellsToVisitSecondsDelay);

  // Starts the endless cycle without awaiting it. The object must be owned by a shared pointer.
  void StartNavigationProcess();

  // Editor drawing while the manager is selected: the graph of the last leg and its path.
  void DrawDebugInfo() const;

  glm::vec2 StartingStoragePoint() const { return startingStoragePoint; }
  const Navigation::GraphPath& DebugDrawPath() const { return debugDrawPath; }
  const Navigation::NavigationGraph& Graph() const { return navigationGraph; }

 private:
  using PointComparer = bool (*)(const glm::vec2&, const glm::vec2&);

  static Engine::Task<> StartNavigationProcessAsync(std::shared_ptr<ManagerUnitNavigation> self);
  Engine::Task<> FindCellsToVisitAsync();
  std::vector<glm::vec2> CollectGraphInitialMovementPoints() const;
  Engine::Task<> VisitCellsAsync(std::vector<glm::vec2> shaftPoints);
  void NavigationCycleEnded();
  Navigation::GraphPath GetShortestPathToTargetCell(const std::vector<glm::vec2>& shaftPoints, glm::vec2 place);
  void ModifyPathToIncludeMineCollectPoint(Navigation::GraphPath& path, bool isStoreHouseCell, glm::vec2& elevatorPoint,
                                           glm::vec2& mineCollectPoint) const;
  void ElevatorPointVisited(glm::vec2 elevatorPoint);
  Navigation::GraphPath GetPathToStartingStorage(const std::vector<glm::vec2>& shaftPoints, glm::vec2 place);
  glm::vec2 CurrentPoint() const;
  glm::vec2 StorehouseElevatorPoint() const;
  void DrawCurrentPath() const;

  static bool PointLess(const glm::vec2& a, const glm::vec2& b);

  Engine::Handle<Engine::Transform> transform;
  glm::vec2 startingStoragePoint;
  std::map<glm::vec2, Engine::Handle<WorkCells::WorkingCell>, PointComparer> elevatorPointsToVisit{&PointLess};
  float checkCellsToVisitDelay;
  float cellVisitedDelay = CELL_VISITED_DELAY_SECONDS;
  std::shared_ptr<PathFollower2D> pathFollower;
  const Maps::Map* cellsMap;
  Navigation::NavigationGraph navigationGraph;
  Navigation::GraphPath debugDrawPath;
};

}  // namespace Orvane::Game::Workers::Manager
