// Level validation of the manager's walk: the elevator points of a level's cells and its
// storehouse form one connected graph under the navigation graph's joining rule, with the cell
// size of the level's grid widened by the manager's cellSizeErrorFactor; the storage point and
// every mine's collect point join that graph. A point left apart would stop the manager's cycle
// for good when it first needs that point.
#include <fmt/format.h>
#include "game/GameLevelChecks.h"

#include <cstddef>
#include <vector>

#include "engine/level/LevelChecks.h"
#include "game/LoadedLevelCells.h"
#include "game/grids/Grid2D.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/storehouse_cell/StorehouseCell.h"
#include "game/work_cells/working_cells/ElevatorState.h"
#include "game/work_cells/working_cells/MiningState.h"
#include "game/workers/manager/ManagerUnit.h"
#include "navigation/NavigationGraph.h"
#include "navigation/PointText.h"

namespace Orvane::Game::Workers::Manager {
namespace {

using Navigation::NavigationGraph;
using Navigation::PointText;

glm::vec2 PointOf(const Engine::Transform& transform) { return glm::vec2(transform.Position()); }

// Pairs a point with the object that an error about it is reported on; the object is only pointed
// to, not owned.
struct ElevatorPoint {
  const Engine::GameObject* stage;
  glm::vec2 point;
};

// Which of `points` a chain of neighbours joins to points[0].
std::vector<bool> JoinedToFirst(const std::vector<ElevatorPoint>& points, glm::vec2 cellSize) {
  // A flood fill with a stack. A point is marked when it is pushed, not when it is popped, so each
  // index enters the stack at most once and the loop ends. If A neighbours B and B neighbours C, C
  // is joined to A even though the two are not neighbours themselves.
  std::vector<bool> joined(points.size(), false);
  if (points.empty()) return joined;
  std::vector<std::size_t> open{0};
  joined[0] = true;
  while (!open.empty()) {
    const std::size_t current = open.back();
    open.pop_back();
    for (std::size_t other = 0; other < points.size(); ++other)
      if (!joined[other] && NavigationGraph::AreNeighbours(points[current].point, points[other].point, cellSize)) {
        joined[other] = true;
        open.push_back(other);
      }
  }
  return joined;
}

void CheckLevel(const LoadedLevelCells& entry, Engine::LevelCheckReport& report) {
  const Grids::Grid2D* grid = entry.level->TryGrid();
  const auto* storehouse = entry.Storehouse();
  if (!grid || !storehouse) return;
  const ManagerUnit* manager = storehouse->ManagerPrefab().Get();
  const WorkCells::WorkingCells::ElevatorState* top = storehouse->TryElevatorState();
  if (!manager || !top || !top->ElevatorPointTransform()) return;  // reported by the storehouse's check

  if (!(grid->CellSize().x > 0.0f && grid->CellSize().y > 0.0f)) return;  // reported by the grid's check
  // The same formula as in ManagerUnitNavigation's constructor; the two must stay equal, or the
  // check would accept or reject other graphs than the one walked. A 4 x 3 cell with factor 0.1
  // gives 4.4 x 3.3.
  const glm::vec2 cellSize = grid->CellSize() * (1.0f + manager->CellSizeErrorFactor());
  const std::string rule = fmt::format("on one row or column at most {:.2f} x {:.2f} apart", cellSize.x, cellSize.y);

  // The storehouse's point has to be first, because JoinedToFirst measures connection from index
  // 0.
  std::vector<ElevatorPoint> points{{&top->GetGameObject(), PointOf(*top->ElevatorPointTransform())}};
  std::vector<const WorkCells::WorkingCell*> mines;
  for (const WorkCells::BaseWorkCell* cell : entry.cells) {
    const auto* working = dynamic_cast<const WorkCells::WorkingCell*>(cell);
    // A cell lacking state 1 or state 6 is left out entirely: neither its elevator point nor its
    // collect point is examined.
    if (!working || !working->TryState(1) || !working->TryState(6)) continue;
    mines.push_back(working);
    // A mine without an elevator point adds nothing to the graph but stays in `mines`, so its
    // collect point is still checked.
    if (const Engine::Transform* point = working->ElevatorState().ElevatorPointTransform())
      points.push_back({&working->ElevatorState().GetGameObject(), PointOf(*point)});
  }

  const std::vector<bool> joined = JoinedToFirst(points, cellSize);
  // Being near some elevator point is not enough: that point must itself be joined to the
  // storehouse's. The tested point is never added to `points`, so collect points cannot serve as
  // links in the chain for each other.
  const auto joinsGraph = [&](glm::vec2 point) {
    for (std::size_t i = 0; i < points.size(); ++i)
      if (joined[i] && NavigationGraph::AreNeighbours(point, points[i].point, cellSize)) return true;
    return false;
  };

  // Index 0 is the reference and joined by definition. Every other point left apart gets its own
  // error, so one gap in the shaft can report all the points beyond it.
  for (std::size_t i = 1; i < points.size(); ++i)
    if (!joined[i])
      report.Error(*points[i].stage, "ElevatorState.elevatorPoint",
                   "expected a chain of elevator points " + rule + " to the storehouse's at " +
                       PointText(points[0].point) + ", " + PointText(points[i].point) + " stays apart");

  // An unset collect point is passed over here, as it is for the mines below.
  if (const Engine::Transform* storage = storehouse->CollectPoint(); storage && !joinsGraph(PointOf(*storage)))
    report.Error(storehouse->GetGameObject(), "StorehouseCell.collectPoint",
                 "expected an elevator point " + rule + " joined to the storehouse's, " + PointText(PointOf(*storage)) +
                     " stays apart");

  for (const WorkCells::WorkingCell* mine : mines) {
    const Engine::Transform* collect = mine->MiningState().CollectPointTransform();
    if (collect && !joinsGraph(PointOf(*collect)))
      report.Error(mine->MiningState().GetGameObject(), "MiningState.collectPoint",
                   "expected an elevator point " + rule + " joined to the storehouse's, " +
                       PointText(PointOf(*collect)) + " stays apart");
  }
}

}  // namespace

// Nothing is checked at this call; the registered function runs CheckLevel for each entry that
// FindLoadedLevels returns.
void RegisterManagerUnitChecks() {
  Engine::LevelChecks::Register("the manager's graph is connected",
                                [](const Engine::LoadedLevel& level, Engine::LevelCheckReport& report) {
                                  for (const LoadedLevelCells& entry : FindLoadedLevels(level, report))
                                    CheckLevel(entry, report);
                                });
}
}  // namespace Orvane::Game::Workers::Manager
