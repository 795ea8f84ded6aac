#pragma once
// The automatic gold carrier. The storehouse creates it at its collect point; on its first
// update it sets up its levels, its path follower and its visiting cycle, and from then on it
// walks the shaft: at each visited mine it takes as much of the pile as its free capacity
// allows, and back at the storage point it hands its whole load to the gold account.
//
// Levels bring their own speed, capacity, model and animation controller; they start at 1 and
// only rise (UpgradeToNextLevel, clamped to the highest). The level table must hold every
// level from 1 to the highest. The unit must still stand where it was created when it first
// updates: that place becomes the storage point of every cycle.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "game/workers/common/BaseUnit.h"
#include "game/workers/manager/ManagerLevelInfo.h"

namespace Orvane::Game::Maps {
class Map;
}
namespace Orvane::Game::ResourcesSystem {
class ResourcesStorage;
}
namespace Orvane::Game::WorkCells {
class WorkingCell;
}

namespace Orvane::Game::Workers::Manager {

class PathFollower2D;
class ManagerUnitNavigation;

class ManagerUnit : public Common::BaseUnit {
 public:
  bool IsManagerUnit() const override { return true; }
  ManagerUnit() = default;
  ~ManagerUnit() override;

  void Init(Maps::Map& map, ResourcesSystem::ResourcesStorage& resourcesStorage);

  // One level up, clamped to the highest; the storehouse upgrade and the editor button call it.
  void UpgradeToNextLevel();
  // A saved game: his level (clamped to the table) and the gold he was carrying, which he
  // brings home at the end of the cycle he starts from the storehouse. Call after his first update.
  void Restore(std::int32_t level, std::int64_t carried);

  // The paid transport levels: his level's capacity is multiplied by `capacityFactor` (rounded,
  // at least his level's own) and his speed by `speedFactor`, now and at every later level.
  void SetTransportFactors(double capacityFactor, float speedFactor);

  // Editor drawing while the unit is selected: the cycle's graph and current path.
  void DrawDebugInfo() const;
  void OnDrawGizmosSelected() override { DrawDebugInfo(); }

  std::int32_t CurrentLevel() const { return currentLevel; }
  std::int32_t MaxLevel() const { return maxLevel; }
  // What he carries and can carry: 64-bit amounts like the gold, a capacity beyond the range
  // stopping at its limit.
  std::int64_t CurrentGoldAmount() const { return currentGoldAmount; }
  std::int64_t CurrentGoldCapacity() const { return currentGoldCapacity; }
  bool IsMovingByPath() const;
  const std::vector<ManagerLevelInfo>& LevelsInfo() const { return managerSettings.levelsInfo; }
  float CellSizeErrorFactor() const { return managerSettings.cellSizeErrorFactor; }
  // Null before the first update.
  PathFollower2D* PathFollower() const { return pathFollower.get(); }
  ManagerUnitNavigation* Navigation() const { return navigation.get(); }

  // The manager's level data; a copy takes these (and the unit's) with the gold it carries
  // and its capacity, and has no cycle.
  struct ManagerSettings {
    std::vector<ManagerLevelInfo> levelsInfo;
    Engine::Handle<Engine::GameObject> elevatorState;
    std::int32_t checkCellsToVisitSecondsDelay = 2;
    float cellSizeErrorFactor = 0.1f;
  };
  ManagerSettings managerSettings;

 protected:
  void Start() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;

  void InitLevelsInfoDict();
  void InitPathFollower();
  void InitLevelInfo();
  void InitNavigation();
  void UpgradeToLevel(std::int32_t targetLevel);
  void UpdateVisualsState();
  // The current level's capacity and speed, with the transport factors.
  void ApplyLevelStats();
  bool CollectGoldFromCell(WorkCells::WorkingCell& cell);
  void WithdrawAllCollectedGold();
  ManagerLevelInfo& CurrentLevelInfo();

  std::int64_t currentGoldAmount = 0;
  std::int64_t currentGoldCapacity = 0;
  double transportCapacityFactor = 1.0;
  float transportSpeedFactor = 1.0f;

  Maps::Map* cellsMap = nullptr;
  ResourcesSystem::ResourcesStorage* resourcesStorage = nullptr;
  std::shared_ptr<PathFollower2D> pathFollower;
  std::shared_ptr<ManagerUnitNavigation> navigation;
  // Level number to its entry's place in levelsInfo; the first entry of a level wins.
  std::map<std::int32_t, std::size_t> infoByLevel;
  std::int32_t maxLevel = 1;
  std::size_t currentLevelInfo = 0;
  std::int32_t currentLevel = 1;
};

}  // namespace Orvane::Game::Workers::Manager
