/*
 * Keeps a gold balance and announces its changes. AddGold, RemoveGold and the debug button all end
 * in ChangeTo, which limits and stores the value, and Raise then updates the running totals and
 * fires the event. Awake and OnValidate call Raise directly with equal old and new values, which
 * adds to the event count but not to the sum.
 */
#include "game/resources_system/ResourcesStorage.h"

#include "engine/Registration.h"

#include <algorithm>
#include <limits>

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
  // Reset before the Raise below, so that the creation event itself is counted: after Awake the
  // count is 1 and the total 0.
  raisedChangeTotal = 0;
  raisedChangeCount = 0;
  Raise(ResourceChangeInfo(settings.initialGoldValue, settings.initialGoldValue));
}

void ResourcesStorage::OnValidate() {
  // Edited settings: let the displays refresh from the balance as it stands.
  Raise(ResourceChangeInfo(currentGoldValue, currentGoldValue));
}

// Widened before adding, so the sum cannot overflow: 2147483647 + 1 reaches ChangeTo as 2147483648
// and is stored as 2147483647.
void ResourcesStorage::AddGold(std::int32_t amount) { ChangeTo(std::int64_t{currentGoldValue} + amount); }

void ResourcesStorage::RemoveGold(std::int32_t amount) { ChangeTo(std::int64_t{currentGoldValue} - amount); }

void ResourcesStorage::DebugGoldChangeValue() { AddGold(settings.debugGoldChangeValue); }

void ResourcesStorage::ChangeTo(std::int64_t newValue) {
  const std::int32_t oldValue = currentGoldValue;
  currentGoldValue = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      newValue, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
  Raise(ResourceChangeInfo(oldValue, currentGoldValue));
}

void ResourcesStorage::Raise(ResourceChangeInfo change) {
  // Both totals are updated before the event, so a listener that reads them already finds this
  // change included.
  raisedChangeTotal += std::int64_t{change.NewValue} - change.OldValue;
  ++raisedChangeCount;
  GoldValueChanged.Raise(change);
}

}  // namespace Orvane::Game::ResourcesSystem
