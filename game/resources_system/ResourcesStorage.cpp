/*
 * Turns each request to change the gold into one stored balance and one event. AddGold, RemoveGold
 * and the debug button work out a new balance that stops at the ends of the range, ChangeTo stores
 * it, and Raise tells the listeners. Every event raised here passes through Raise, so its sum and
 * count cover them all.
 */
#include "game/resources_system/ResourcesStorage.h"

#include "engine/reflect/Registration.h"
#include "engine/base/SaturatingMath.h"

ORVANE_REGISTER_COMPONENT(Orvane::Game::ResourcesSystem::ResourcesStorage, "ResourcesStorage") {
  using Orvane::Game::ResourcesSystem::ResourcesStorage;
  auto s = r.Settings(&ResourcesStorage::settings);
  s.Field("initialGoldValue", &ResourcesStorage::Settings::initialGoldValue).Min(0);
  r.Field("currentGoldValue", &ResourcesStorage::currentGoldValue).Min(0);
  s.Field("debugGoldChangeValue", &ResourcesStorage::Settings::debugGoldChangeValue);
  r.Button("Debug Change Gold Value", &ResourcesStorage::DebugGoldChangeValue);
}

namespace Orvane::Game::ResourcesSystem {

void ResourcesStorage::Awake() {
  // At creation there are normally no listeners yet; displays read the balance when they start.
  currentGoldValue = settings.initialGoldValue;
  // Cleared before the first event, which then counts as one with a change of 0: an initial value
  // of 50 gives 1 event and a sum of 0.
  raisedChangeTotal = 0;
  raisedChangeCount = 0;
  Raise(ResourceChangeInfo(settings.initialGoldValue, settings.initialGoldValue));
}

void ResourcesStorage::OnValidate() {
  // Edited settings: let the displays refresh from the balance as it stands.
  Raise(ResourceChangeInfo(currentGoldValue, currentGoldValue));
}

void ResourcesStorage::AddGold(std::int64_t amount) { ChangeTo(Engine::SaturatingAdd(currentGoldValue, amount)); }

void ResourcesStorage::RemoveGold(std::int64_t amount) { ChangeTo(Engine::SaturatingSub(currentGoldValue, amount)); }

void ResourcesStorage::DebugGoldChangeValue() { AddGold(settings.debugGoldChangeValue); }

void ResourcesStorage::ChangeTo(std::int64_t newValue) {
  // Read before the store, as the event needs both: from 30, RemoveGold(50) raises 30 and -20.
  const std::int64_t oldValue = currentGoldValue;
  currentGoldValue = newValue;
  Raise(ResourceChangeInfo(oldValue, currentGoldValue));
}

void ResourcesStorage::Raise(ResourceChangeInfo change) {
  raisedChangeTotal = Engine::SaturatingAdd(raisedChangeTotal, Engine::SaturatingSub(change.NewValue, change.OldValue));
  ++raisedChangeCount;
  GoldValueChanged.Raise(change);
}

}  // namespace Orvane::Game::ResourcesSystem
