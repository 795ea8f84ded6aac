/*
 * Runs the manager's levels and load, and leaves the walking to two helpers. The path follower
 * moves the transform and reports state changes, which refresh the visuals; the navigation runs
 * the visiting cycle and calls back at each mine and at the end of a cycle. The load grows in
 * CollectGoldFromCell and is paid out in WithdrawAllCollectedGold. Init has to come before the
 * first update, because Start needs the map.
 */
#include "game/workers/manager/ManagerUnit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/reflect/Registration.h"
#include "engine/base/SaturatingMath.h"
#include "engine/core/Scene.h"
#include "game/maps/Map.h"
#include "game/resources_system/ResourcesStorage.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/working_cells/MiningState.h"
#include "game/workers/manager/ManagerUnitNavigation.h"
#include "game/workers/manager/PathFollower2D.h"

using Orvane::Game::Workers::Common::BaseUnit;
using Orvane::Game::Workers::Manager::ManagerUnit;

ORVANE_REGISTER_COMPONENT(ManagerUnit, "ManagerUnit") {
  r.Base<BaseUnit>();
  r.Field("currentGoldAmount", &ManagerUnit::currentGoldAmount).Min(0).Tooltip("carried now; set while the game runs");
  r.Field("currentGoldCapacity", &ManagerUnit::currentGoldCapacity)
      .Min(0)
      .Tooltip("capacity of the current level; set while the game runs");
  r.Settings(&ManagerUnit::managerSettings)
      .Field("levelsInfo", &ManagerUnit::ManagerSettings::levelsInfo)
      .NonEmpty()
      .Rule("every level from 1 to the highest, in any order", &Orvane::Game::Workers::Manager::CheckManagerLevelTable)
      .Field("elevatorState", &ManagerUnit::ManagerSettings::elevatorState)
      .Field("checkCellsToVisitSecondsDelay", &ManagerUnit::ManagerSettings::checkCellsToVisitSecondsDelay)
      .Min(0)
      .Field("cellSizeErrorFactor", &ManagerUnit::ManagerSettings::cellSizeErrorFactor)
      .Range(0.0, 1.0);
  r.Button("Upgrade To Next Level", &ManagerUnit::UpgradeToNextLevel);
}

namespace Orvane::Game::Workers::Manager {

ManagerUnit::~ManagerUnit() = default;

// Only the addresses are kept, so the map and the storage must outlive the unit's use of them.
void ManagerUnit::Init(Maps::Map& map, ResourcesSystem::ResourcesStorage& storage) {
  cellsMap = &map;
  resourcesStorage = &storage;
}

bool ManagerUnit::IsMovingByPath() const { return pathFollower && pathFollower->IsMovingByPath(); }

// The order matters: the level table is needed to pick a level, the follower must exist before
// InitLevelInfo so that it receives the level's speed, and the navigation comes last because it
// takes the follower and starts the cycle at once.
void ManagerUnit::Start() {
  InitLevelsInfoDict();
  InitPathFollower();
  InitLevelInfo();
  InitNavigation();
}

void ManagerUnit::OnDestroy() {
  // The cycle may outlive this unit by a frame or two: it must not call back into it, and its
  // walk ends with the unit.
  if (navigation) {
    navigation->CellVisited.Unsubscribe();
    navigation->CycleCompleted.Clear();
  }
  if (pathFollower) {
    // Cleared before Stop, so that a state change raised while stopping cannot reach
    // UpdateVisualsState of a unit being destroyed.
    pathFollower->MovingStateUpdated.Clear();
    pathFollower->Stop();
  }
}

void ManagerUnit::InitLevelsInfoDict() {
  if (managerSettings.levelsInfo.empty())
    throw std::logic_error("ManagerUnit of " + GetGameObject().Path() + " needs at least one entry in levelsInfo");
  infoByLevel.clear();
  maxLevel = managerSettings.levelsInfo.front().level;
  for (const ManagerLevelInfo& info : managerSettings.levelsInfo) maxLevel = std::max(maxLevel, info.level);
  // emplace leaves an existing key alone, which is what makes the first entry of a level win:
  // levels 2, 1, 2 give 2 -> 0 and 1 -> 1, with maxLevel 2.
  for (std::size_t i = 0; i < managerSettings.levelsInfo.size(); ++i)
    infoByLevel.emplace(managerSettings.levelsInfo[i].level, i);
}

void ManagerUnit::InitPathFollower() {
  pathFollower = std::make_shared<PathFollower2D>(GetTransform());
  pathFollower->MovingStateUpdated.Subscribe([this] { UpdateVisualsState(); });
}

void ManagerUnit::InitLevelInfo() { UpgradeToLevel(1); }

void ManagerUnit::InitNavigation() {
  if (!cellsMap) throw std::logic_error("ManagerUnit of " + GetGameObject().Path() + " was not given the map (Init)");
  navigation = std::make_shared<ManagerUnitNavigation>(
      GetTransform(), pathFollower, *cellsMap, managerSettings.cellSizeErrorFactor,
      static_cast<float>(managerSettings.checkCellsToVisitSecondsDelay));
  navigation->CellVisited.Subscribe([this](WorkCells::WorkingCell& cell) { return CollectGoldFromCell(cell); });
  navigation->CycleCompleted.Subscribe([this] { WithdrawAllCollectedGold(); });
  navigation->StartNavigationProcess();
}

// A level below 1 becomes 1 and a negative load becomes 0. The load is not cut to the capacity:
// with 500 carried and room for 80, CollectGoldFromCell finds no free space and takes nothing
// until the load has been handed over.
void ManagerUnit::Restore(std::int32_t level, std::int64_t carried) {
  UpgradeToLevel(std::max(1, level));
  currentGoldAmount = std::max<std::int64_t>(0, carried);
}

void ManagerUnit::SetTransportFactors(double capacityFactor, float speedFactor) {
  // A factor that is NaN, infinite or below 1 counts as 1, so the factors can only improve on the
  // level's own values.
  transportCapacityFactor = std::isfinite(capacityFactor) ? std::max(1.0, capacityFactor) : 1.0;
  transportSpeedFactor = std::isfinite(speedFactor) ? std::max(1.0f, speedFactor) : 1.0f;
  // Before his first update his level is not set up yet; it takes the factors then.
  if (!infoByLevel.empty()) ApplyLevelStats();
}

void ManagerUnit::UpgradeToNextLevel() { UpgradeToLevel(currentLevel + 1); }

void ManagerUnit::UpgradeToLevel(std::int32_t targetLevel) {
  // Builds the table on demand, so a level can be set before Start has run.
  if (infoByLevel.empty()) InitLevelsInfoDict();
  currentLevel = std::min(maxLevel, targetLevel);
  // Every entry is told the new level, not just the chosen one, so that the model of the previous
  // level is hidden.
  for (ManagerLevelInfo& info : managerSettings.levelsInfo) info.UpdateModel(currentLevel);
  const auto found = infoByLevel.find(currentLevel);
  if (found == infoByLevel.end())
    throw std::out_of_range("ManagerUnit of " + GetGameObject().Path() + " has no entry for level " +
                            std::to_string(currentLevel) + " in levelsInfo (every level from 1 to " +
                            std::to_string(maxLevel) + " is expected)");
  currentLevelInfo = found->second;
  ApplyLevelStats();
  UpdateVisualsState();
}

void ManagerUnit::ApplyLevelStats() {
  const ManagerLevelInfo& info = managerSettings.levelsInfo[currentLevelInfo];
  // A capacity beyond the 64-bit range stops at its limit.
  const std::int64_t capacity =
      Engine::SaturatingRound(static_cast<double>(info.goldStorageCapacity) * transportCapacityFactor);
  // A base of 80 with factor 1.5 gives 120; the larger of base and product is kept, so rounding
  // can never take the capacity below the level's own.
  currentGoldCapacity = std::max<std::int64_t>(info.goldStorageCapacity, capacity);
  if (pathFollower) pathFollower->UpdateMovingSpeed(info.movementSpeed * transportSpeedFactor);
}

ManagerLevelInfo& ManagerUnit::CurrentLevelInfo() { return managerSettings.levelsInfo.at(currentLevelInfo); }

// Sideways movement plays the walk on the level's model, while any other movement shows the
// elevator visual instead. Without a follower the unit counts as standing still. It runs on each
// MovingStateUpdated and after a level change, since the new level's model has to take over the
// current state.
void ManagerUnit::UpdateVisualsState() {
  const bool moving = pathFollower && pathFollower->IsMovingByPath();
  const bool horizontal = pathFollower && pathFollower->IsMovingHorizontally();
  CurrentLevelInfo().ChangeWalkingState(moving, horizontal,
                                        pathFollower ? pathFollower->MovementDirection() : glm::vec3(0.0f));
  if (Engine::GameObject* visual = managerSettings.elevatorState.TryGet()) visual->SetActive(moving && !horizontal);
}

// The result steers the navigation: true lets the cycle go on to another mine, false sends the
// manager home. With 50 of 80 carried, up to 30 is requested; receiving 10 leaves 60 and returns
// true, receiving 30 fills him up and returns false.
bool ManagerUnit::CollectGoldFromCell(WorkCells::WorkingCell& cell) {
  const std::int64_t free = Engine::SaturatingSub(currentGoldCapacity, currentGoldAmount);
  if (free <= 0) return false;
  currentGoldAmount = Engine::SaturatingAdd(currentGoldAmount, cell.MiningState().WithdrawGold(free));
  return currentGoldAmount < currentGoldCapacity;
}

void ManagerUnit::WithdrawAllCollectedGold() {
  CurrentLevelInfo().ResetWalkingState();
  // The load is credited before it is zeroed; in the other order the gold would be lost.
  resourcesStorage->AddGold(currentGoldAmount);
  currentGoldAmount = 0;
}

void ManagerUnit::DrawDebugInfo() const {
  if (navigation) navigation->DrawDebugInfo();
}

}  // namespace Orvane::Game::Workers::Manager
