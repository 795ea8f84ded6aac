#pragma once
// The levels of one mine, bought with gold once the mine produces: on the working cell's own
// object, beside the WorkingCell. A cell without it keeps its level data's income and pile.
//
// At level L a miner brings (goldIncomePerSecond + incomePerLevel × (L − 1)) gold a second,
// doubled once for every milestone level up to L; the pile holds as many seconds of that as the
// level data's goldStorageCapacity holds of the level-1 income. The step from L to L + 1 costs
// basePrice × priceGrowth^(L − 1) (LevelPrice). Levels run from 1 to maxLevel, only upward,
// except for ResetLevels, which a fresh start of the whole game calls.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/reflect/Reflection.h"
#include "game/work_cells/LevelPrice.h"

namespace Orvane::Game::ResourcesSystem {
class ResourcesStorage;
}

namespace Orvane::Game::WorkCells {

class WorkingCell;

class MineLevels : public Engine::Behaviour {
 public:
  // Raised after every change of the level (a purchase, a restore, a reset).
  Engine::Event<> LevelChanged;

  void Init(ResourcesSystem::ResourcesStorage& resourcesStorage);

  std::int32_t Level() const { return level; }
  std::int32_t MaxLevel() const { return settings.maxLevel; }
  // Whether a level can be bought now: the mine produces and is below its highest level.
  bool CanLevelUp() const;
  // The gold a miner brings each second, and the pile's capacity, at `atLevel` (saturating).
  std::int64_t IncomePerMinerAt(std::int32_t atLevel) const;
  std::int64_t PileCapacityAt(std::int32_t atLevel) const;
  std::int64_t IncomePerMiner() const { return IncomePerMinerAt(level); }
  std::int64_t PileCapacity() const { return PileCapacityAt(level); }
  // Whether `atLevel` doubles the income.
  bool IsMilestone(std::int32_t atLevel) const;
  // The next milestone above the current level; 0 when none is left.
  std::int32_t NextMilestone() const;
  // The steps left up to the highest level.
  std::int32_t StepsLeft() const { return settings.maxLevel - level; }
  // What `steps` more levels cost (GOLD_LIMIT past the highest level), and how many the gold buys.
  std::int64_t PriceOf(std::int32_t steps) const;
  std::int32_t AffordableSteps(std::int64_t gold) const;
  // Buys `steps` levels when the mine can level up and the gold pays for them all; otherwise
  // nothing changes and false is returned.
  bool TryBuyLevels(std::int32_t steps);

  // A saved game's level, clamped to 1..maxLevel.
  void RestoreLevel(std::int32_t savedLevel);
  // Back to level 1, for a fresh start of the game; nothing is paid back.
  void ResetLevels() { RestoreLevel(1); }

  struct Settings {
    std::int32_t basePrice = 100;
    float priceGrowth = 1.1f;
    std::int32_t incomePerLevel = 1;
    std::vector<std::int32_t> milestones;
    std::int32_t maxLevel = 1000;
  };
  Settings settings;

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
  WorkingCell& Cell() const;
  LevelPrice Price() const;

  ResourcesSystem::ResourcesStorage* resourcesStorage = nullptr;
  std::int32_t level = 1;
};

}  // namespace Orvane::Game::WorkCells
