/*
 * Turns the level of a mine into income, pile size and prices, and sells further levels for gold.
 * The figures are computed afresh from the settings and the level on each call, so the level is
 * the only progress kept. A purchase goes through TryBuyLevels, which needs the storage given by
 * Init; a load or a reset goes through RestoreLevel. Both then refresh the mining stage's capacity
 * and raise LevelChanged.
 */
#include "game/work_cells/MineLevels.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/reflect/Registration.h"
#include "engine/audio/SoundCues.h"
#include "game/GameSounds.h"
#include "game/resources_system/ResourcesStorage.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/working_cells/MiningState.h"

using Orvane::Game::WorkCells::MineLevels;

ORVANE_REGISTER_COMPONENT(MineLevels, "MineLevels") {
  r.Settings(&MineLevels::settings)
      .Header("Price")
      .Field("basePrice", &MineLevels::Settings::basePrice)
      .Min(1)
      .Tooltip("gold for the step from level 1 to 2")
      .Field("priceGrowth", &MineLevels::Settings::priceGrowth)
      .Min(1)
      .Tooltip("each step costs this many times the one before")
      .Header("Income")
      .Field("incomePerLevel", &MineLevels::Settings::incomePerLevel)
      .Min(0)
      .Tooltip("gold a second a miner gains with each level")
      .Field("milestones", &MineLevels::Settings::milestones)
      .Min(2)
      .Tooltip("levels that double the income")
      .Field("maxLevel", &MineLevels::Settings::maxLevel)
      .Min(1);
  // A loaded level enters through RestoreLevel, so it is clamped and announced just as a reset is.
  r.State("level", &MineLevels::Level, &MineLevels::RestoreLevel).Saved().Dumped();
}

namespace Orvane::Game::WorkCells {

void MineLevels::Init(ResourcesSystem::ResourcesStorage& storage) { resourcesStorage = &storage; }

WorkingCell& MineLevels::Cell() const {
  WorkingCell* cell = GetComponent<WorkingCell>();
  if (!cell) throw std::logic_error("MineLevels of " + GetGameObject().Path() + " needs a WorkingCell on its object");
  return *cell;
}

// With basePrice 100 and priceGrowth 1.1, the step from level 1 costs 100, from level 2 110 and
// from level 3 121; a run of all three costs 331.
LevelPrice MineLevels::Price() const { return {settings.basePrice, static_cast<double>(settings.priceGrowth)}; }

bool MineLevels::IsMilestone(std::int32_t atLevel) const {
  return std::find(settings.milestones.begin(), settings.milestones.end(), atLevel) != settings.milestones.end();
}

// Scans the whole list, since the milestones need not be sorted: at level 12 with 50, 25 and 10
// listed, next becomes 50, then 25.
std::int32_t MineLevels::NextMilestone() const {
  std::int32_t next = 0;
  for (const std::int32_t milestone : settings.milestones)
    if (milestone > level && milestone <= settings.maxLevel && (next == 0 || milestone < next)) next = milestone;
  return next;
}

std::int64_t MineLevels::IncomePerMinerAt(std::int32_t atLevel) const {
  atLevel = std::clamp(atLevel, 1, std::max(1, settings.maxLevel));
  // The settings are read directly, because the cell's MinerIncomePerSecond asks this class in
  // turn and would recurse without end. With income 1, 1 more per level and milestones 10 and 25,
  // level 25 gives 1 + 24 = 25, doubled twice to 100.
  std::int64_t income = Engine::SaturatingAdd(
      Cell().settings.goldIncomePerSecond, Engine::SaturatingMul(settings.incomePerLevel, std::int64_t{atLevel} - 1));
  // A milestone listed twice doubles once.
  std::vector<std::int32_t> reached;
  for (const std::int32_t milestone : settings.milestones)
    if (milestone >= 2 && milestone <= atLevel && std::find(reached.begin(), reached.end(), milestone) == reached.end())
      reached.push_back(milestone);
  for (std::size_t i = 0; i < reached.size(); ++i) income = Engine::SaturatingMul(income, 2);
  return income;
}

std::int64_t MineLevels::PileCapacityAt(std::int32_t atLevel) const {
  const WorkingCell& cell = Cell();
  const std::int64_t capacity = cell.settings.goldStorageCapacity;
  const std::int64_t firstIncome = IncomePerMinerAt(1);
  // Without a level-1 income there is no ratio to scale by, and the division below would be by
  // zero.
  if (firstIncome <= 0) return capacity;
  const std::int64_t income = IncomePerMinerAt(atLevel);
  // capacity × income / firstIncome, in 128 bits so that neither product wraps.
  const __int128 scaled = static_cast<__int128>(capacity) * income / firstIncome;
  return scaled >= GOLD_LIMIT ? GOLD_LIMIT : static_cast<std::int64_t>(scaled);
}

bool MineLevels::CanLevelUp() const {
  const WorkingCell& cell = Cell();
  return level < settings.maxLevel && cell.IsBuyMine() && cell.MiningState().IsActive();
}

std::int64_t MineLevels::PriceOf(std::int32_t steps) const {
  if (steps > StepsLeft()) return GOLD_LIMIT;
  return Price().PriceOf(level, steps);
}

std::int32_t MineLevels::AffordableSteps(std::int64_t gold) const {
  return Price().AffordableSteps(level, gold, StepsLeft());
}

bool MineLevels::TryBuyLevels(std::int32_t steps) {
  if (steps <= 0 || !CanLevelUp() || steps > StepsLeft()) return false;
  const std::int64_t price = PriceOf(steps);
  if (!resourcesStorage || price >= GOLD_LIMIT || price > std::int64_t{resourcesStorage->GetGoldValue()}) return false;
  // Within the balance, so it fits the balance's own type.
  resourcesStorage->RemoveGold(static_cast<decltype(resourcesStorage->GetGoldValue())>(price));
  // The level rises before the refresh and the event, so whoever asks for income or capacity in
  // answer gets the new level's figures.
  level += steps;
  Engine::Audio::PlayCue(Sounds::PURCHASE);
  Cell().MiningState().RefreshCapacity();
  LevelChanged.Raise();
  return true;
}

void MineLevels::RestoreLevel(std::int32_t savedLevel) {
  level = std::clamp(savedLevel, 1, std::max(1, settings.maxLevel));
  // Unlike Cell(), this tolerates a missing WorkingCell or mining stage: the level is still
  // restored and only the refresh is skipped.
  if (WorkingCell* cell = GetComponent<WorkingCell>(); cell && cell->settings.miningState.TryGet())
    cell->MiningState().RefreshCapacity();
  LevelChanged.Raise();
}

}  // namespace Orvane::Game::WorkCells
