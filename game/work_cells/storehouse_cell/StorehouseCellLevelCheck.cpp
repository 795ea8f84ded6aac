// Level validation of storehouses: every level has one; every storehouse, in the scene or in a
// template, has at least one level, its collect point, its elevator point and its manager's
// template.
#include "engine/level/LevelChecks.h"
#include "game/GameLevelChecks.h"
#include "game/LoadedLevelCells.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/storehouse_cell/StorehouseCell.h"
#include "game/work_cells/working_cells/ElevatorState.h"
#include "game/workers/manager/ManagerUnit.h"

namespace Orvane::Game::WorkCells::StorehouseCell {
namespace {

// Each missing item is reported on its own and the walk goes on, so a single run can list several
// errors for the same storehouse.
void CheckStorehouses(const Engine::GameObject& root, Engine::LevelCheckReport& report) {
  for (const StorehouseCell* storehouse : root.GetComponentsInChildren<StorehouseCell>()) {
    const Engine::GameObject& object = storehouse->GetGameObject();
    // An empty level list is an error because a storehouse needs at least its starting level.
    if (storehouse->UpgradeInfo().empty())
      report.Error(object, "StorehouseCell.upgradeInfo", "expected at least one level");
    if (!storehouse->CollectPoint())
      report.Error(object, "StorehouseCell.collectPoint", "expected the point where the manager unit starts");
    // The stage is looked up once and tested before its point, so a storehouse without a stage
    // gets one error, not two. A missing point is reported on the stage's own object, because that
    // is where the field is set.
    const WorkingCells::ElevatorState* elevator = storehouse->TryElevatorState();
    if (!elevator)
      report.Error(object, "StorehouseCell.elevatorState", "expected the storehouse's ElevatorState");
    else if (!elevator->ElevatorPointTransform())
      report.Error(elevator->GetGameObject(), "ElevatorState.elevatorPoint", "expected the top point of the shaft");
    // The manager is what brings the piles home while the player is away: a storehouse must name him.
    const auto& manager = storehouse->ManagerPrefab();
    // An empty name means that the level names no template. A name without a usable template is a
    // different mistake, so that message repeats the name to show which reference to look at.
    if (manager.Name().empty())
      report.Error(object, "StorehouseCell.managerPrefab",
                   "expected the manager's template (a template with a ManagerUnit at its root), got none");
    else if (!manager.Get())
      report.Error(object, "StorehouseCell.managerPrefab",
                   "expected a template with a ManagerUnit at its root, got '" + manager.Name() + "'");
  }
}

}  // namespace

void RegisterStorehouseCellChecks() {
  // This check visits only the storehouses it finds, so it stays silent when a level has none; the
  // second check covers that case.
  Engine::LevelChecks::Register("storehouses have levels, points and a manager",
                                [](const Engine::LoadedLevel& level, Engine::LevelCheckReport& report) {
                                  for (const auto& root : level.roots) CheckStorehouses(*root, report);
                                  // Templates go through the same function as scene roots, so a
                                  // storehouse that exists only as a template is held to the same
                                  // rules.
                                  for (const auto& [name, root] : level.templates) CheckStorehouses(*root, report);
                                });

  Engine::LevelChecks::Register("levels have a storehouse",
                                [](const Engine::LoadedLevel& level, Engine::LevelCheckReport& report) {
                                  // A level that names no root for its cells is passed over here;
                                  // the error is for a level that has the root but no storehouse
                                  // among its cells.
                                  for (const LoadedLevelCells& entry : FindLoadedLevels(level, report))
                                    if (entry.level->WorkingCellsRoot() && !entry.Storehouse())
                                      report.Error(entry.level->GetGameObject(), "Level.workingCellsRoot",
                                                   "expected a StorehouseCell among the level's cells");
                                });
}
}  // namespace Orvane::Game::WorkCells::StorehouseCell
