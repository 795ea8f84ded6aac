#pragma once
// Sells workers. The price of the next worker follows the fixed list first and then grows
// exponentially (initialCost × expPower^n, n counting from 0 after the list); a purchase
// creates the worker through the container at the next spawn point, in turn, and takes the
// price from the gold storage. Whether the player can pay is cached in CanSpawn, refreshed on
// every change of the balance, and announced through SpawnAvailabilityChanged.
//
// Until its first update the spawner reads a price of 0 and cannot spawn.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/container/Container.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflection.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/Transform.h"
#include "game/resources_system/ResourcesStorage.h"
#include "game/workers/Worker.h"

namespace Orvane::Game::Workers {

class WorkersSpawner : public Engine::Behaviour {
 public:
  // Raised after every availability update, whether or not CanSpawn changed.
  Engine::Event<> SpawnAvailabilityChanged;

  void Init(Engine::Container& diContainer, ResourcesSystem::ResourcesStorage& resourcesStorage);

  bool CanSpawn() const { return canSpawn; }
  std::int64_t SpawnCost() const { return spawnCost; }
  const std::vector<Engine::Handle<Engine::Transform>>& SpawnPoints() const { return settings.spawnPoints; }
  const Engine::TemplateRef<Worker>& WorkerPrefab() const { return settings.workerPrefab; }

  // Buys one worker when the cached availability allows it: the worker is created, the next
  // price drawn, and the price paid removed from the gold storage. The gold is not checked again.
  bool TrySpawnUnit();
  // Workers bought so far; the next price follows from it.
  // The most workers a game hires: far more than any level has room to use, and what a saved
  // game may hold.
  static constexpr std::int32_t MAX_WORKERS = 1000;
  std::int32_t PurchaseCount() const { return purchases; }
  // A saved game: hires `count` workers again without taking gold, so the spawn points and the
  // next price are where they were. Call after the first update.
  void RestorePurchases(std::int32_t count);

  // initialCost × expPower^exponent in single precision, rounded to the nearest integer with
  // ties to even. A value beyond the 64-bit range saturates at the nearer end (a price too high
  // to represent stays unaffordable); a result that is not a number counts as too high.
  static std::int64_t ExponentialCost(std::int64_t initialCost, float expPower, std::int32_t exponent);

  // The spawner's level data; a copy takes these, and its prices start again from the beginning.
  struct Settings {
    std::int64_t initialCost = 100;
    float expPower = 2.0f;
    std::vector<std::int64_t> predefinedCosts;
    Engine::TemplateRef<Worker> workerPrefab;
    std::vector<Engine::Handle<Engine::Transform>> spawnPoints;
  };
  Settings settings;

  void OnDrawGizmosSelected() override;

 protected:
  // The first update: listens to the balance, draws the first price and announces it.
  void Start() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
  void SpawnUnit();
  glm::vec3 GetUnitSpawnPoint();
  void UpdateSpawnCostForNextIteration();
  void OnResourceValueChanged(const ResourcesSystem::ResourceChangeInfo& changeInfo);
  void UpdateSpawnAvailability();
  void DebugTrySpawnUnit();

  std::int32_t predefinedIteration = -1;
  std::int32_t expIteration = -1;
  std::int32_t spawnsCount = 0;
  std::int32_t purchases = 0;
  Engine::Container* diContainer = nullptr;
  Engine::Handle<ResourcesSystem::ResourcesStorage> resourcesStorage;
  Engine::SubscriptionId goldSubscription = 0;
  bool canSpawn = false;
  std::int64_t spawnCost = 0;
};

}  // namespace Orvane::Game::Workers
