/*
 * Runs the storehouse from setup to upgrades. Init keeps the container and prepares the two
 * stages; it must come before Start, which creates the manager through that container and then
 * sets level 1. A tap only makes the offer, and the button's callback does the upgrade. Start, a
 * restored save and an upgrade all pass through UpgradeToLevel, so the clamp and the model switch
 * happen in one place.
 */
#include "game/work_cells/storehouse_cell/StorehouseCell.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/reflect/Registration.h"
#include "engine/audio/SoundCues.h"
#include "engine/ui/PlayerLines.h"
#include "game/GameLines.h"
#include "game/GameSounds.h"
#include "game/Level.h"
#include "game/maps/Map.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/storehouse_cell/TransportLevels.h"
#include "game/work_cells/working_cells/ElevatorState.h"
#include "game/work_cells/working_cells/RightBridgeState.h"
#include "game/workers/manager/ManagerUnit.h"

using Orvane::Game::WorkCells::BaseWorkCell;
using Orvane::Game::WorkCells::StorehouseCell::StorehouseCell;

ORVANE_REGISTER_COMPONENT(StorehouseCell, "StorehouseCell") {
  r.Base<BaseWorkCell>();
  r.Settings(&StorehouseCell::settings)
      .Field("collectPoint", &StorehouseCell::Settings::collectPoint)
      .Field("managerPrefab", &StorehouseCell::Settings::managerPrefab)
      .Field("uiWidget", &StorehouseCell::Settings::uiWidget)
      .Space()
      .Field("upgradeInfo", &StorehouseCell::Settings::upgradeInfo)
      .NonEmpty()
      .Tooltip("one entry per level, at least one; levels from 1")
      .Header("States")
      .Field("elevatorState", &StorehouseCell::Settings::elevatorState)
      .Field("rightBridgeState", &StorehouseCell::Settings::rightBridgeState);
  // Loading goes through RestoreLevel, not straight into the field, so the models follow the
  // level. A restore before Start would be lost, since Start sets level 1.
  r.State("level", &StorehouseCell::CurrentLevel, &StorehouseCell::RestoreLevel).Saved().Dumped();
}

namespace Orvane::Game::WorkCells::StorehouseCell {

WorkingCells::ElevatorState& StorehouseCell::ElevatorState() const { return settings.elevatorState.Get(); }
WorkingCells::RightBridgeState& StorehouseCell::RightBridgeState() const { return settings.rightBridgeState.Get(); }
StorehouseCellView& StorehouseCell::UiWidget() const { return settings.uiWidget.Get(); }

void StorehouseCell::Init(Engine::Container& container, Maps::Map& map) {
  diContainer = &container;
  settings.elevatorState->GetGameObject().SetActive(false);
  settings.rightBridgeState->GetGameObject().SetActive(false);
  settings.elevatorState->SetupForStorehouseCell(map.GetIndexesByCell(*this));
  settings.rightBridgeState->SetupForStorehouseCell(map.GetIndexesByCell(*this));
}

void StorehouseCell::Start() {
  settings.uiWidget->ResetStateView();
  SpawnManager();
  UpgradeToLevel(1);
}

// Without a template it returns quietly and the cell works with no manager; with a template but no
// Level above the cell it throws.
void StorehouseCell::SpawnManager() {
  if (!settings.managerPrefab.IsSet()) return;
  Level* level = GetComponentInParent<Level>();
  if (!level)
    throw std::runtime_error("StorehouseCell on " + GetGameObject().Describe() +
                             " found no Level among its parents; expected one to parent the manager unit");
  // No rotation: the manager faces its own way. Nothing may move it before its first update,
  // where its position becomes the storage point of its cycles.
  Engine::GameObject& created =
      diContainer->InstantiatePrefab(settings.managerPrefab.Root(), settings.collectPoint->Position(),
                                     glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &level->GetGameObject());
  // Stays null if the created object has no ManagerUnit, which is why the handle is tested before
  // the transport levels are attached.
  managerUnit = created.GetComponent<Workers::Manager::ManagerUnit>();
  // The paid transport levels, where the level has them, follow the manager from his start.
  if (TransportLevels* transport = GetComponent<TransportLevels>(); transport && managerUnit.TryGet())
    transport->Attach(*managerUnit);
}

// Entries may stand in any order: levels 1, 3, 2 give 3. An empty list throws, as there would be
// no level to clamp to.
std::int32_t StorehouseCell::MaxLevel() const {
  if (settings.upgradeInfo.empty())
    throw std::runtime_error("StorehouseCell on " + GetGameObject().Describe() +
                             " has no upgradeInfo; expected at least one level");
  std::int32_t highest = std::numeric_limits<std::int32_t>::min();
  for (const auto& info : settings.upgradeInfo) highest = std::max(highest, info.Level());
  return highest;
}

// Clamps only from above, so callers must pass at least 1. With a highest level of 3, a target of
// 5 gives 3. Every entry is told the new level, so the old model goes off as the new one comes on;
// a level with no entry of its own shows no model.
void StorehouseCell::UpgradeToLevel(std::int32_t targetLevel) {
  currentLevel = std::min(MaxLevel(), targetLevel);
  for (const auto& info : settings.upgradeInfo) info.UpdateModel(currentLevel);
}

// Compares after clamping: at level 3 of 3, target 4 becomes 3 and the answer is no; at level 2,
// target 3 differs and the answer is yes. A lower target would also differ, so ask only about
// levels above the current one.
bool StorehouseCell::CanUpgrade(std::int32_t targetLevel) const {
  return currentLevel != std::min(MaxLevel(), targetLevel);
}

void StorehouseCell::OnPointerClick(const Engine::Input::PointerEventData&) {
  // currentLevel never passes the highest level, which is an int32 itself, so the step fits
  // unless the highest level is the largest int32; then there is nothing above it either.
  Engine::Audio::PlayCue(Sounds::TAP);
  if (!CanUpgradeFurther()) {
    Engine::UI::SayToPlayer(Lines::STOREHOUSE_TOP);
    return;
  }
  // The callback holds a bare pointer to this cell, so the cell must outlive the offer.
  settings.uiWidget->ShowUpgradeButton([this] { UpgradeStorageToNextLevel(); });
}

bool StorehouseCell::CanUpgradeFurther() const {
  // The limit test has to stand first, because adding one to the largest int32 is undefined.
  return currentLevel != std::numeric_limits<std::int32_t>::max() && CanUpgrade(currentLevel + 1);
}

// Raises the storehouse first, then the manager if there is one; without him the cell still gains
// its level.
void StorehouseCell::UpgradeStorageToNextLevel() {
  if (currentLevel == std::numeric_limits<std::int32_t>::max()) return;
  UpgradeToLevel(currentLevel + 1);
  Engine::Audio::PlayCue(Sounds::PURCHASE);
  // The manager's table is independent of the storehouse's: it rises by one, clamped to its
  // own highest level.
  if (Workers::Manager::ManagerUnit* manager = managerUnit.TryGet()) manager->UpgradeToNextLevel();
}

}  // namespace Orvane::Game::WorkCells::StorehouseCell
