// Level validation of what every game needs standing active when the level starts: the cameras
// that show the world, the spawner that hires miners, the storehouse the manager starts from,
// a working cell to open and the manager's own template. Any of them switched off leaves a game
// that starts and cannot be played (nothing of the world drawn, no miner hired, no gold brought
// home), so the level is refused instead.
#include <string>

#include "engine/level/LevelChecks.h"
#include "game/GameLevelChecks.h"
#include "game/LoadedLevelCells.h"
#include "game/cameras/CamerasDistributor.h"
#include "game/work_cells/storehouse_cell/StorehouseCell.h"
#include "game/workers/WorkersSpawner.h"
#include "game/workers/manager/ManagerUnit.h"

namespace Orvane::Game {
namespace {

bool Usable(const Engine::Behaviour& behaviour) {
  return behaviour.Enabled() && Engine::StandsActive(behaviour.GetGameObject());
}

void CheckCameras(const Engine::GameObject& root, Engine::LevelCheckReport& report) {
  for (const Cameras::CamerasDistributor* distributor :
       root.GetComponentsInChildren<Cameras::CamerasDistributor>(true)) {
    const std::pair<const char*, const Engine::Handle<Engine::Camera>*> cameras[] = {
        {"CamerasDistributor.camera", &distributor->settings.camera},
        {"CamerasDistributor.worldUICamera", &distributor->settings.worldUICamera}};
    for (const auto& [setting, camera] : cameras)
      if (const Engine::Camera* found = camera->TryGet();
          found && !Usable(*found) &&
          (camera == &distributor->settings.camera || found != distributor->settings.camera.TryGet()))
        report.Error(distributor->GetGameObject(), setting,
                     "expected an active camera, '" + found->GetGameObject().Name() +
                         "' is switched off: the game would show nothing of the world");
  }
}

void CheckSpawners(const Engine::GameObject& root, Engine::LevelCheckReport& report) {
  for (const Workers::WorkersSpawner* spawner : root.GetComponentsInChildren<Workers::WorkersSpawner>(true))
    if (!Usable(*spawner))
      report.Error(spawner->GetGameObject(), "WorkersSpawner",
                   "expected an active spawner: switched off, it hires no miner");
}

void CheckLevel(const LoadedLevelCells& entry, Engine::LevelCheckReport& report) {
  if (const WorkCells::StorehouseCell::StorehouseCell* storehouse = entry.Storehouse()) {
    if (!Engine::StandsActive(storehouse->GetGameObject()))
      report.Error(storehouse->GetGameObject(), "",
                   "expected an active storehouse: switched off, no manager brings gold home");
    const auto& manager = storehouse->ManagerPrefab();
    if (manager.Get() && !manager.Root().ActiveSelf())
      report.Error(storehouse->GetGameObject(), "StorehouseCell.managerPrefab",
                   "expected a template whose root is active, '" + manager.Name() +
                       "' is switched off: the manager would never walk");
  }
  bool anyCell = false;
  for (const WorkCells::BaseWorkCell* cell : entry.cells)
    if (!dynamic_cast<const WorkCells::StorehouseCell::StorehouseCell*>(cell))
      anyCell = anyCell || Engine::StandsActive(cell->GetGameObject());
  if (!entry.cells.empty() && !anyCell)
    report.Error(entry.level->GetGameObject(), "Level.workingCellsRoot",
                 "expected at least one active working cell: the level would have no mine to open");
}

}  // namespace

void RegisterNeededObjectsChecks() {
  Engine::LevelChecks::Register("what a game needs stands active",
                                [](const Engine::LoadedLevel& level, Engine::LevelCheckReport& report) {
                                  for (const auto& root : level.roots) {
                                    CheckCameras(*root, report);
                                    CheckSpawners(*root, report);
                                  }
                                  for (const LoadedLevelCells& entry : FindLoadedLevels(level, report))
                                    CheckLevel(entry, report);
                                });
}

}  // namespace Orvane::Game
