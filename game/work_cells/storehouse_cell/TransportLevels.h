#pragma once
// Paid levels of the transport, on the storehouse's own object beside the StorehouseCell: the
// manager's cart (what he carries) and his boots (how fast he walks). They stand beside the
// storehouse's free upgrade, which goes on raising the manager's own level: the cart multiplies
// the capacity of whatever level he has by carryGrowthPerLevel for each level above 1, the
// boots add walkSpeedPerLevel of his speed for each. A storehouse without this component has
// only its free upgrade.
//
// The step from level L to L + 1 of either costs basePrice × priceGrowth^(L − 1) (LevelPrice).
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/reflect/Reflection.h"
#include "game/work_cells/LevelPrice.h"

namespace Orvane::Game::ResourcesSystem {
class ResourcesStorage;
}
namespace Orvane::Game::Workers::Manager {
class ManagerUnit;
}

namespace Orvane::Game::WorkCells::StorehouseCell {

class TransportLevels : public Engine::Behaviour {
 public:
  enum class Track { Carry, Walk };

  // Raised after every change of a level (a purchase, a restore, a reset).
  Engine::Event<> LevelChanged;

  void Init(ResourcesSystem::ResourcesStorage& resourcesStorage);

  std::int32_t Level(Track track) const { return track == Track::Carry ? carryLevel : walkLevel; }
  std::int32_t MaxLevel(Track track) const;
  // What the next level of `track` costs; GOLD_LIMIT at the highest.
  std::int64_t NextPrice(Track track) const;
  // Buys the next level of `track` when the gold pays for it; otherwise nothing changes.
  bool TryBuyLevel(Track track);

  // What the levels make of the manager's capacity and speed at his own level.
  double CapacityFactor() const { return CapacityFactorAt(carryLevel); }
  double CapacityFactorAt(std::int32_t level) const;
  float SpeedFactor() const { return SpeedFactorAt(walkLevel); }
  float SpeedFactorAt(std::int32_t level) const;

  // Gives the manager the factors now and after every change.
  void Attach(Workers::Manager::ManagerUnit& manager);

  // A saved game's levels, clamped to 1..the highest of each.
  void RestoreLevels(std::int32_t carry, std::int32_t walk);
  // Back to level 1, for a fresh start of the game; nothing is paid back.
  void ResetLevels() { RestoreLevels(1, 1); }

  struct Settings {
    std::int32_t carryBasePrice = 50;
    float carryPriceGrowth = 1.25f;
    float carryGrowthPerLevel = 1.25f;
    std::int32_t carryMaxLevel = 200;
    std::int32_t walkBasePrice = 100;
    float walkPriceGrowth = 1.6f;
    float walkSpeedPerLevel = 0.1f;
    std::int32_t walkMaxLevel = 20;
  };
  Settings settings;

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
  LevelPrice Price(Track track) const;
  // A restore has set the levels: held to their bounds and given to the manager.
  void LevelsRestored() { RestoreLevels(carryLevel, walkLevel); }
  void Apply();

  ResourcesSystem::ResourcesStorage* resourcesStorage = nullptr;
  Engine::Handle<Workers::Manager::ManagerUnit> manager;
  std::int32_t carryLevel = 1;
  std::int32_t walkLevel = 1;
};

}  // namespace Orvane::Game::WorkCells::StorehouseCell
