#pragma once
// A test level with a worker spawner under the level root: the storehouse, a world camera (the
// workers' draggers need one), three spawn points and the fixture's worker template. Composed, not yet
// updated: the spawner draws its first price on the first frame.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/TemplateRef.h"
#include "game/workers/WorkersSpawner.h"
#include "support/game/CellLevel.h"

namespace Orvane::Testing {

class SpawnerLevel {
 public:
  using WorkersSpawner = Game::Workers::WorkersSpawner;
  explicit SpawnerLevel(std::vector<std::int64_t> predefinedCosts = {10, 20}, std::int64_t initialCost = 100,
                        float expPower = 1.5f) {
    level.AddStorehouse({0, 1});
    level.AddWorldCamera();
    WorkersSpawner::Settings settings;
    settings.initialCost = initialCost;
    settings.expPower = expPower;
    settings.predefinedCosts = std::move(predefinedCosts);
    settings.workerPrefab = Engine::TemplateRef<Game::Workers::Worker>("worker", workerTemplate);
    for (int i = 0; i < 3; ++i) {
      Engine::GameObject& point = level.Root().CreateChild("SpawnPoint_" + std::to_string(i));
      point.GetTransform().SetPosition(points[static_cast<std::size_t>(i)]);
      settings.spawnPoints.emplace_back(point.GetTransform());
    }
    Engine::GameObject& spawnerObject = level.Root().CreateChild("Spawner");
    spawner = &spawnerObject.AddComponent<WorkersSpawner>();
    spawner->settings = settings;
    spawner->SpawnAvailabilityChanged += [this] { ++announcements; };
    level.Compose();
  }

  std::vector<Engine::GameObject*> Workers() const {
    std::vector<Engine::GameObject*> found;
    for (const auto& child : level.Root().Children())
      if (child->Name() == "Worker") found.push_back(child.get());
    return found;
  }

  mutable CellLevel level;
  Engine::GameObject& workerTemplate = level.Templates().Copy("worker", "Worker");
  const std::vector<glm::vec3> points{{-1.0f, 5.0f, 0.0f}, {0.0f, 5.0f, 0.0f}, {1.0f, 5.0f, 0.0f}};
  WorkersSpawner* spawner = nullptr;
  int announcements = 0;
};

}  // namespace Orvane::Testing
