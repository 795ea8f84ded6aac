/*
 * Waits until the shaft reaches a cell, then shows that cell's elevator stage. Init must supply
 * the map before either set-up, because Setup looks up the cell's index in it and the wait looks
 * up the cell above. Setup serves a working cell and SetupForStorehouseCell the storehouse; both
 * end in StartWaiting, which launches the coroutine.
 */
#include "game/work_cells/working_cells/ElevatorState.h"

#include "engine/async/Awaitables.h"
#include "engine/reflect/Registration.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/storehouse_cell/StorehouseCell.h"
#include "game/work_cells/working_cells/BuildTunnelState.h"

using Orvane::Game::WorkCells::WorkingCells::BaseState;
using Orvane::Game::WorkCells::WorkingCells::ElevatorState;

ORVANE_REGISTER_COMPONENT(ElevatorState, "ElevatorState") {
  r.Base<BaseState>();
  r.Settings(&ElevatorState::settings).Field("elevatorPoint", &ElevatorState::Settings::elevatorPoint);
}

namespace Orvane::Game::WorkCells::WorkingCells {

void ElevatorState::Init(Maps::Map& value) { map = &value; }

void ElevatorState::Setup(WorkCells::WorkingCell& workingCell) {
  BaseState::Setup(workingCell);
  currentIndexCell = map->GetIndexesByCell(workingCell);
  StartWaiting();
}

// BaseState::Setup is not called here, so WorkingCell() has no cell to return. The flag must be
// set before the wait starts, since it keeps IsCurrentTunnelBuild from asking for that cell.
void ElevatorState::SetupForStorehouseCell(glm::ivec2 index) {
  currentIndexCell = index;
  isStorehouseCell = true;
  StartWaiting();
}

glm::vec2 ElevatorState::ElevatorPoint() const {
  const glm::vec3 position = settings.elevatorPoint->Position();
  return {position.x, position.y};
}

void ElevatorState::StartWaiting() {
  ctsOnDestroy = Engine::CancellationTokenSource::CreateLinked({GetCancellationTokenOnDestroy()});
  WaitForElevatorAsync(ctsOnDestroy->Token()).Forget();
}

bool ElevatorState::IsCurrentTunnelBuild() const {
  return isStorehouseCell || WorkingCell().BuildTunnelState().IsBuildingInProgress();
}

// False also when no working cell lies at the index; the storehouse is tested for separately.
bool ElevatorState::IsUpperTunnelBuild(glm::ivec2 upperIndex) const {
  WorkCells::WorkingCell* upper = nullptr;
  return map->TryGetCellByIndex(upperIndex, upper) && upper->BuildTunnelState().IsBuildingInProgress();
}

bool ElevatorState::IsUpperStorehouse(glm::ivec2 upperIndex) const {
  StorehouseCell::StorehouseCell* upper = nullptr;
  return map->TryGetCellByIndex(upperIndex, upper);
}

Engine::Task<> ElevatorState::WaitForElevatorAsync(Engine::CancellationToken token) {
  // The row above has the larger Y: a cell at (2, 3) watches (2, 4).
  const glm::ivec2 upperIndex = currentIndexCell + glm::ivec2(0, 1);
  co_await Engine::WaitUntil(
      [this, upperIndex] {
        return IsCurrentTunnelBuild() && (IsUpperTunnelBuild(upperIndex) || IsUpperStorehouse(upperIndex));
      },
      Engine::Timing::Early, token);
  if (EnteredByRestore()) co_return;
  Root().SetActive(true);
}

void ElevatorState::OnDestroy() {
  // Empty if neither set-up has run. Otherwise the wait is cancelled before its source is
  // released, so it does not go on testing for a destroyed stage.
  if (!ctsOnDestroy) return;
  ctsOnDestroy->Cancel();
  ctsOnDestroy->Dispose();
  ctsOnDestroy.reset();
}

}  // namespace Orvane::Game::WorkCells::WorkingCells
