// Level validation: every spawner, in the scene or in a template, has at least one spawn point,
// every one of them names a point, and it names its worker's template.
#include "engine/level/LevelChecks.h"
#include "game/GameLevelChecks.h"
#include "game/workers/WorkersSpawner.h"

namespace Orvane::Game::Workers {
namespace {

void CheckSpawners(const Engine::GameObject& root, Engine::LevelCheckReport& report) {
  for (const WorkersSpawner* spawner : root.GetComponentsInChildren<WorkersSpawner>()) {
    const Engine::GameObject& object = spawner->GetGameObject();
    const auto& points = spawner->SpawnPoints();
    if (points.empty()) report.Error(object, "WorkersSpawner.spawnPoints", "expected at least one spawn point");
    for (std::size_t i = 0; i < points.size(); ++i)
      if (!points[i]) {
        report.Error(object, "WorkersSpawner.spawnPoints",
                     "expected every spawn point to name a point, entry " + std::to_string(i) + " names none");
        break;
      }
    if (!spawner->WorkerPrefab().Get())
      report.Error(object, "WorkersSpawner.workerPrefab",
                   "expected the worker's template (a template with a Worker at its root)");
  }
}

}  // namespace

void RegisterWorkersSpawnerChecks() {
  Engine::LevelChecks::Register("spawners have spawn points",
                                [](const Engine::LoadedLevel& level, Engine::LevelCheckReport& report) {
                                  for (const auto& root : level.roots) CheckSpawners(*root, report);
                                  for (const auto& [name, root] : level.templates) CheckSpawners(*root, report);
                                });
}
}  // namespace Orvane::Game::Workers
