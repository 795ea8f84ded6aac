/*
 * Sells two independent level tracks for gold and turns them into factors on the manager's
 * capacity and speed. Init supplies the gold storage, without which every purchase is refused, and
 * Attach supplies the manager. Purchases, restores and resets all follow one order: set the
 * levels, push both factors through Apply, then raise LevelChanged, so listeners run after the
 * manager has been updated.
 */
#include "game/work_cells/storehouse_cell/TransportLevels.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Registration.h"
#include "engine/audio/SoundCues.h"
#include "game/GameSounds.h"
#include "game/resources_system/ResourcesStorage.h"
#include "game/workers/manager/ManagerUnit.h"

using Orvane::Game::WorkCells::StorehouseCell::TransportLevels;

ORVANE_REGISTER_COMPONENT(TransportLevels, "TransportLevels") {
  r.Settings(&TransportLevels::settings)
      .Header("Cart")
      .Field("carryBasePrice", &TransportLevels::Settings::carryBasePrice)
      .Min(1)
      .Tooltip("gold for the step from level 1 to 2")
      .Field("carryPriceGrowth", &TransportLevels::Settings::carryPriceGrowth)
      .Min(1)
      .Field("carryGrowthPerLevel", &TransportLevels::Settings::carryGrowthPerLevel)
      .Min(1)
      .Tooltip("each level multiplies the manager's capacity by this")
      .Field("carryMaxLevel", &TransportLevels::Settings::carryMaxLevel)
      .Min(1)
      .Header("Boots")
      .Field("walkBasePrice", &TransportLevels::Settings::walkBasePrice)
      .Min(1)
      .Tooltip("gold for the step from level 1 to 2")
      .Field("walkPriceGrowth", &TransportLevels::Settings::walkPriceGrowth)
      .Min(1)
      .Field("walkSpeedPerLevel", &TransportLevels::Settings::walkSpeedPerLevel)
      .Min(0)
      .Tooltip("each level adds this share of the manager's speed")
      .Field("walkMaxLevel", &TransportLevels::Settings::walkMaxLevel)
      .Min(1);
  // Only the levels are saved; the factors are worked out again from them after a restore.
  r.State("carryLevel", &TransportLevels::carryLevel).Saved().Dumped();
  r.State("walkLevel", &TransportLevels::walkLevel).Saved().Dumped();
  // Restored values are written straight into the fields, so this hook is what clamps them and
  // passes them to the manager.
  r.AfterRestore(&TransportLevels::LevelsRestored);
}

namespace Orvane::Game::WorkCells::StorehouseCell {

void TransportLevels::Init(ResourcesSystem::ResourcesStorage& storage) { resourcesStorage = &storage; }

// The result is at least 1 even if the settings say less, which keeps the clamps from 1 to this
// value valid.
std::int32_t TransportLevels::MaxLevel(Track track) const {
  return std::max(1, track == Track::Carry ? settings.carryMaxLevel : settings.walkMaxLevel);
}

LevelPrice TransportLevels::Price(Track track) const {
  if (track == Track::Carry) return {settings.carryBasePrice, static_cast<double>(settings.carryPriceGrowth)};
  return {settings.walkBasePrice, static_cast<double>(settings.walkPriceGrowth)};
}

std::int64_t TransportLevels::NextPrice(Track track) const {
  // GOLD_LIMIT doubles as the mark for "no further level": TryBuyLevel refuses any price that
  // reaches it.
  if (Level(track) >= MaxLevel(track)) return GOLD_LIMIT;
  return Price(track).StepPrice(Level(track));
}

bool TransportLevels::TryBuyLevel(Track track) {
  const std::int64_t price = NextPrice(track);
  // Every refusal comes before the first change, so a failed purchase leaves gold and levels
  // alone. The comparison is made in 64 bits, before the price is narrowed.
  if (!resourcesStorage || price >= GOLD_LIMIT || price > std::int64_t{resourcesStorage->GetGoldValue()}) return false;
  // Within the balance, so it fits the balance's own type.
  resourcesStorage->RemoveGold(static_cast<decltype(resourcesStorage->GetGoldValue())>(price));
  (track == Track::Carry ? carryLevel : walkLevel) += 1;
  Engine::Audio::PlayCue(Sounds::PURCHASE);
  Apply();
  LevelChanged.Raise();
  return true;
}

// The growth compounds: at the default 1.25, level 1 gives 1, level 2 gives 1.25 and level 3 gives
// 1.5625.
double TransportLevels::CapacityFactorAt(std::int32_t level) const {
  const std::int32_t clamped = std::clamp(level, 1, MaxLevel(Track::Carry));
  return std::pow(static_cast<double>(settings.carryGrowthPerLevel), static_cast<double>(clamped - 1));
}

// The growth is linear, unlike the cart's: at the default 0.1, level 3 gives 1.2 and level 20
// gives 2.9.
float TransportLevels::SpeedFactorAt(std::int32_t level) const {
  const std::int32_t clamped = std::clamp(level, 1, MaxLevel(Track::Walk));
  return 1.0f + settings.walkSpeedPerLevel * static_cast<float>(clamped - 1);
}

void TransportLevels::Attach(Workers::Manager::ManagerUnit& unit) {
  manager = unit;
  Apply();
}

// With no living manager this does nothing. Levels may therefore change before Attach, which
// applies them later.
void TransportLevels::Apply() {
  if (Workers::Manager::ManagerUnit* unit = manager.TryGet())
    unit->SetTransportFactors(CapacityFactor(), SpeedFactor());
}

// LevelChanged is raised even if the clamped levels equal the old ones.
void TransportLevels::RestoreLevels(std::int32_t carry, std::int32_t walk) {
  carryLevel = std::clamp(carry, 1, MaxLevel(Track::Carry));
  walkLevel = std::clamp(walk, 1, MaxLevel(Track::Walk));
  Apply();
  LevelChanged.Raise();
}

}  // namespace Orvane::Game::WorkCells::StorehouseCell
