/*
 * Shows the bridge to the right-hand neighbour through one background wait instead of a per-frame
 * update. Init must come first, because Setup and the wait both use the map. After that, either
 * Setup or SetupForStorehouseCell fixes the index and starts the wait.
 */
#include "game/work_cells/working_cells/RightBridgeState.h"

#include "engine/async/Awaitables.h"
#include "engine/reflect/Registration.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/working_cells/BuildTunnelState.h"
#include "game/work_cells/working_cells/ReadyTunnelState.h"

using Orvane::Game::WorkCells::WorkingCells::BaseState;
using Orvane::Game::WorkCells::WorkingCells::RightBridgeState;

ORVANE_REGISTER_COMPONENT(RightBridgeState, "RightBridgeState") { r.Base<BaseState>(); }

namespace Orvane::Game::WorkCells::WorkingCells {

void RightBridgeState::Init(Maps::Map& value) { map = &value; }

void RightBridgeState::Setup(WorkCells::WorkingCell& workingCell) {
  BaseState::Setup(workingCell);
  currentIndexCell = map->GetIndexesByCell(workingCell);
  WaitForBridgeAsync().Forget();
}

void RightBridgeState::SetupForStorehouseCell(glm::ivec2 index) {
  currentIndexCell = index;
  // Set before the wait starts, since its check reads it. This path assigns no working cell, and
  // the flag keeps IsCurrentTunnelBuild from asking for one.
  isStorehouseCell = true;
  WaitForBridgeAsync().Forget();
}

bool RightBridgeState::IsCurrentTunnelBuild() const {
  return isStorehouseCell || WorkingCell().ReadyTunnelState().IsReadyTunnel();
}

Engine::Task<> RightBridgeState::WaitForBridgeAsync() {
  // A cell at (2, 1) watches (3, 1).
  const glm::ivec2 rightIndex = currentIndexCell + glm::ivec2(1, 0);
  co_await Engine::WaitUntil(
      [this, rightIndex] {
        if (!IsCurrentTunnelBuild()) return false;
        WorkCells::WorkingCell* right = nullptr;
        // The neighbour is looked up again at each check. While the map has no working cell there,
        // the wait simply goes on until this object is destroyed.
        return map->TryGetCellByIndex(rightIndex, right) && right->BuildTunnelState().IsBuildingInProgress();
      },
      Engine::Timing::Late, GetCancellationTokenOnDestroy());
  if (EnteredByRestore()) co_return;
  SetCompleted();
  Root().SetActive(true);
}

}  // namespace Orvane::Game::WorkCells::WorkingCells
