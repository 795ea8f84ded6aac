#pragma once
// The top cell of the level, where the shaft begins. Working cells beside it accept workers.
// It carries the top of the shaft (its own elevator stage, whose point the manager's graph
// starts from) and a bridge towards its right-hand neighbour; each of the two shows itself once
// its own condition holds. On its first update it creates the manager unit at its collect point,
// the storage point of the manager's cycles.
//
// It has levels, from 1 up to the highest level of upgradeInfo, only upward: a tap offers the
// upgrade button while a next level exists, and each press raises the storehouse (switching its
// model) and the manager by one. An upgrade costs nothing. The storehouse keeps no gold.
#include <algorithm>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/container/Container.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TemplateRef.h"
#include "engine/reflect/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/input/IPointerClickHandler.h"
#include "game/work_cells/BaseWorkCell.h"
#include "game/work_cells/storehouse_cell/StoreHouseCellUpgradeInfo.h"
#include "game/work_cells/storehouse_cell/StorehouseCellView.h"

namespace Orvane::Game::Maps {
class Map;
}
namespace Orvane::Game::WorkCells::WorkingCells {
class ElevatorState;
class RightBridgeState;
}  // namespace Orvane::Game::WorkCells::WorkingCells
namespace Orvane::Game::Workers::Manager {
class ManagerUnit;
}

namespace Orvane::Game::WorkCells::StorehouseCell {

class StorehouseCell : public BaseWorkCell, public Engine::Input::IPointerClickHandler {
 public:
  // Hides both stages whatever the scene says, and starts their storehouse variants with this
  // cell's index. The map is not kept.
  void Init(Engine::Container& diContainer, Maps::Map& map);

  // The player tapped the cell (through the 2D hit shape on its object): offers the upgrade
  // button while a next level exists, and at the top level says so in a line. Whether the
  // pointer was dragging plays no part.
  void OnPointerClick(const Engine::Input::PointerEventData& eventData) override;
  // A saved game's level, clamped like an upgrade; call after the first update. The manager's
  // own level is restored on him.
  void RestoreLevel(std::int32_t level) { UpgradeToLevel(std::max(1, level)); }

  WorkingCells::ElevatorState& ElevatorState() const;
  WorkingCells::RightBridgeState& RightBridgeState() const;
  StorehouseCellView& UiWidget() const;
  // 0 before the first update, then from 1 to the highest level.
  std::int32_t CurrentLevel() const { return currentLevel; }
  // Whether a level above the current one exists to upgrade to.
  bool CanUpgradeFurther() const;
  // Null until the first update, and when no manager template is set.
  Workers::Manager::ManagerUnit* ManagerUnit() const { return managerUnit.TryGet(); }
  const std::vector<StoreHouseCellUpgradeInfo>& UpgradeInfo() const { return settings.upgradeInfo; }
  // The level data as loaded, for validation: null where the level names nothing.
  Engine::Transform* CollectPoint() const { return settings.collectPoint.TryGet(); }
  const Engine::TemplateRef<Workers::Manager::ManagerUnit>& ManagerPrefab() const { return settings.managerPrefab; }
  WorkingCells::ElevatorState* TryElevatorState() const { return settings.elevatorState.TryGet(); }

  // The cell's level data; a copy takes these, and has no manager and no level yet.
  struct Settings {
    Engine::Handle<Engine::Transform> collectPoint;
    Engine::TemplateRef<Workers::Manager::ManagerUnit> managerPrefab;
    Engine::Handle<StorehouseCellView> uiWidget;
    std::vector<StoreHouseCellUpgradeInfo> upgradeInfo;
    Engine::Handle<WorkingCells::ElevatorState> elevatorState;
    Engine::Handle<WorkingCells::RightBridgeState> rightBridgeState;
  };
  Settings settings;

 protected:
  // The first update: widget reset, manager created, level 1.
  void Start() override;
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
  void SpawnManager();
  void UpgradeStorageToNextLevel();
  bool CanUpgrade(std::int32_t targetLevel) const;
  void UpgradeToLevel(std::int32_t targetLevel);
  // The highest level of upgradeInfo, taken afresh on every call.
  std::int32_t MaxLevel() const;

  Engine::Container* diContainer = nullptr;
  Engine::Handle<Workers::Manager::ManagerUnit> managerUnit;
  std::int32_t currentLevel = 0;
};

}  // namespace Orvane::Game::WorkCells::StorehouseCell
