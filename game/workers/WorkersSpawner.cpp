/*
 * Draws prices, creates workers and caches whether the next one can be bought. Init must run
 * before Start, which uses the storage to subscribe. From then on a purchase advances the price
 * and removes gold, the storage's change event leads back to OnResourceValueChanged, and the
 * cached answer is worked out anew. Bought and restored workers share the same counters, so both
 * move the price and the spawn point alike.
 */
#include "game/workers/WorkersSpawner.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/render/DebugDraw.h"
#include "engine/reflect/Registration.h"
#include "engine/base/SaturatingMath.h"
#include "engine/audio/SoundCues.h"
#include "game/GameSounds.h"
#include "game/resources_system/ResourcesStorage.h"

using Orvane::Game::Workers::WorkersSpawner;

ORVANE_REGISTER_COMPONENT(WorkersSpawner, "WorkersSpawner") {
  r.Settings(&WorkersSpawner::settings)
      .Header("Spawn cost settings")
      .Field("initialCost", &WorkersSpawner::Settings::initialCost)
      .Min(0)
      .Field("expPower", &WorkersSpawner::Settings::expPower)
      .Above(0)
      .Field("predefinedCosts", &WorkersSpawner::Settings::predefinedCosts)
      .Min(0)
      .Field("workerPrefab", &WorkersSpawner::Settings::workerPrefab)
      .Field("spawnPoints", &WorkersSpawner::Settings::spawnPoints)
      .NonEmpty();
  r.Button("Try Spawn Unit", &WorkersSpawner::DebugTrySpawnUnit);
}

namespace Orvane::Game::Workers {

namespace {
constexpr std::int32_t INT32_HIGHEST = std::numeric_limits<std::int32_t>::max();
}  // namespace

void WorkersSpawner::Init(Engine::Container& container, ResourcesSystem::ResourcesStorage& storage) {
  diContainer = &container;
  resourcesStorage = storage;
}

std::int64_t WorkersSpawner::ExponentialCost(std::int64_t initial, float power, std::int32_t exponent) {
  // With initial 100, power 2 and exponent 3 this is 8 × 100 = 800. Initial 5, power 1.5 and
  // exponent 1 give 7.5, which rounds to the even 8.
  const float exact = std::pow(power, static_cast<float>(exponent)) * static_cast<float>(initial);
  // A float is exact in a double, so rounding the double rounds the float's own value.
  return Engine::SaturatingRound(static_cast<double>(exact));
}

void WorkersSpawner::Start() {
  goldSubscription = resourcesStorage->GoldValueChanged.Subscribe(
      [this](const ResourcesSystem::ResourceChangeInfo& changeInfo) { OnResourceValueChanged(changeInfo); });
  // The price is drawn before availability is judged; the other way round the check would run
  // against the initial price of 0.
  UpdateSpawnCostForNextIteration();
  UpdateSpawnAvailability();
}

// A subscription id of 0 means none, so a spawner destroyed before Start has nothing to undo.
void WorkersSpawner::OnDestroy() {
  // The storage may be gone first when the whole scene ends.
  if (auto* storage = resourcesStorage.TryGet(); storage && goldSubscription != 0)
    storage->GoldValueChanged.Unsubscribe(goldSubscription);
  goldSubscription = 0;
}

bool WorkersSpawner::TrySpawnUnit() {
  if (!canSpawn) return false;
  // The worker comes first: if creating him throws, the count, the price and the gold are still
  // untouched.
  SpawnUnit();
  ++purchases;
  const std::int64_t paid = spawnCost;
  UpdateSpawnCostForNextIteration();
  // The change event refreshes the availability against the new price.
  resourcesStorage->RemoveGold(paid);
  Engine::Audio::PlayCue(Sounds::PURCHASE);
  return true;
}

// Start has already drawn the first price, so each round draws one more: with prices 50, 80, 100,
// 200, restoring 3 leaves 200 as the next. No gold moves, so availability is updated by hand at
// the end.
void WorkersSpawner::RestorePurchases(std::int32_t count) {
  for (std::int32_t i = 0; i < count; ++i) {
    SpawnUnit();
    ++purchases;
    UpdateSpawnCostForNextIteration();
  }
  UpdateSpawnAvailability();
}

void WorkersSpawner::DebugTrySpawnUnit() { TrySpawnUnit(); }

void WorkersSpawner::SpawnUnit() {
  const glm::vec3 position = GetUnitSpawnPoint();
  diContainer->InstantiatePrefab(settings.workerPrefab.Root(), position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                 GetGameObject().Parent());
}

glm::vec3 WorkersSpawner::GetUnitSpawnPoint() {
  if (settings.spawnPoints.empty())
    throw std::runtime_error("WorkersSpawner on " + GetGameObject().Describe() +
                             " has no spawn points; expected at least one in spawnPoints");
  // The index wraps before use, so three points are taken in the order 0, 1, 2, 0.
  if (spawnsCount >= static_cast<std::int32_t>(settings.spawnPoints.size())) spawnsCount = 0;
  const glm::vec3 position = settings.spawnPoints[static_cast<std::size_t>(spawnsCount)]->Position();
  ++spawnsCount;
  return position;
}

// Both counters start at -1 and step before use. With predefinedCosts {50, 80}, initialCost 100
// and expPower 2, successive calls give 50, 80, 100, 200. expIteration waits until the list runs
// out, so growth starts at exponent 0.
void WorkersSpawner::UpdateSpawnCostForNextIteration() {
  // The counters stop at the top of their range; by then the price has long saturated.
  if (predefinedIteration < INT32_HIGHEST) ++predefinedIteration;
  if (predefinedIteration < static_cast<std::int64_t>(settings.predefinedCosts.size())) {
    spawnCost = settings.predefinedCosts[static_cast<std::size_t>(predefinedIteration)];
    return;
  }
  if (expIteration < INT32_HIGHEST) ++expIteration;
  spawnCost = ExponentialCost(settings.initialCost, settings.expPower, expIteration);
}

void WorkersSpawner::OnResourceValueChanged(const ResourcesSystem::ResourceChangeInfo&) { UpdateSpawnAvailability(); }

void WorkersSpawner::UpdateSpawnAvailability() {
  // A price at the top of the range stands for one beyond it, which no balance reaches.
  canSpawn = purchases < MAX_WORKERS && spawnCost < Engine::AMOUNT_MAX && resourcesStorage->HasEnoughGold(spawnCost);
  SpawnAvailabilityChanged.Raise();
}

void WorkersSpawner::OnDrawGizmosSelected() {
  for (const auto& point : settings.spawnPoints)
    if (point) Engine::DebugDraw::WireSphere(point->Position(), 0.1f, glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
}

}  // namespace Orvane::Game::Workers
