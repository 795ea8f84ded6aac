#pragma once
// The player's gold. The balance changes only through AddGold and RemoveGold (and the creation
// step, which sets it to the initial value, and RestoreGold); every change stores the new balance first and then
// raises GoldValueChanged once with the value before and after, so listeners read the new
// balance from the storage while the event runs.
//
// The balance is a 64-bit signed amount that may go negative (a mine purchase does not check
// it). It never wraps: a change that would pass either end of the range stops at that end
// (engine/base/SaturatingMath.h), and the event carries the value actually stored.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/reflect/Reflection.h"
#include "game/resources_system/ResourceChangeInfo.h"

namespace Orvane::Game::ResourcesSystem {

class ResourcesStorage : public Engine::Behaviour {
 public:
  Engine::Event<ResourceChangeInfo> GoldValueChanged;

  void AddGold(std::int64_t amount);
  // Never refuses: callers check HasEnoughGold first where they want to.
  void RemoveGold(std::int64_t amount);
  // A saved game: the balance becomes `value`, as one change.
  void RestoreGold(std::int64_t value) { ChangeTo(value); }
  bool HasEnoughGold(std::int64_t amount) const { return currentGoldValue >= amount; }
  std::int64_t GetGoldValue() const { return currentGoldValue; }
  std::int64_t GetInitialGoldValue() const { return settings.initialGoldValue; }
  // The sum of NewValue - OldValue over every GoldValueChanged raised since creation, and how
  // many were raised: the initial value plus the sum is the balance, unless something changed
  // the balance without telling its listeners.
  std::int64_t RaisedChangeTotal() const { return raisedChangeTotal; }
  std::int64_t RaisedChangeCount() const { return raisedChangeCount; }

  // The storage's level data; a copy (an object made from a template) takes these and the
  // balance, not the listeners.
  struct Settings {
    std::int64_t initialGoldValue = 0;
    std::int64_t debugGoldChangeValue = 0;
  };
  Settings settings;

 protected:
  void Awake() override;
  void OnValidate() override;
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
  void DebugGoldChangeValue();
  void ChangeTo(std::int64_t newValue);
  void Raise(ResourceChangeInfo change);

  // The balance: the storage's own state, though registered as a setting beside the record
  // (the inspector shows it and a copy takes it).
  std::int64_t currentGoldValue = 0;
  std::int64_t raisedChangeTotal = 0;
  std::int64_t raisedChangeCount = 0;
};

}  // namespace Orvane::Game::ResourcesSystem
