// Level validation: every spawner, in the scene or in a template, has at least one spawn point.
#include "engine/level/LevelChecks.h"
#include "game/workers/WorkersSpawner.h"

namespace Orvane::Game::Workers {
namespace {

void CheckSpawners(const Engine::GameObject& root, Engine::LevelCheckReport& report) {
  for (const WorkersSpawner* spawner : root.GetComponentsInChildren<WorkersSpawner>())
    if (spawner->SpawnPoints().empty())
      report.Error(spawner->GetGameObject(), "WorkersSpawner.spawnPoints", "expected at least one spawn point");
}

[[maybe_unused]] const bool SPAWN_POINTS_CHECK = Engine::LevelChecks::Register(
    "spawners have spawn points", [](const Engine::LoadedLevel& level, Engine::LevelCheckReport& report) {
      for (const auto& root : level.roots) CheckSpawners(*root, report);
      for (const auto& [name, root] : level.templates) CheckSpawners(*root, report);
    });

}  // namespace
}  // namespace Orvane::Game::Workers
