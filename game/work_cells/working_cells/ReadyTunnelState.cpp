#include "game/work_cells/working_cells/ReadyTunnelState.h"

#include "engine/Awaitables.h"
#include "engine/Registration.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/working_cells/BuildTunnelState.h"
#include "game/work_cells/working_cells/BuildingMineState.h"

using Orvane::Game::WorkCells::WorkingCells::BaseState;
using Orvane::Game::WorkCells::WorkingCells::ReadyTunnelState;

ORVANE_REGISTER_COMPONENT(ReadyTunnelState, "ReadyTunnelState") { r.Base<BaseState>(); }

namespace Orvane::Game::WorkCells::WorkingCells {

void ReadyTunnelState::Setup(WorkCells::WorkingCell& workingCell) {
  BaseState::Setup(workingCell);
  WaitForTunnelAsync().Forget();
}

Engine::Task<> ReadyTunnelState::WaitForTunnelAsync() {
  co_await Engine::WaitUntil([this] { return WorkingCell().BuildTunnelState().IsCompleted(); }, Engine::Timing::Late,
                             GetCancellationTokenOnDestroy());
  if (EnteredByRestore()) co_return;
  SetCompleted();
  isReadyTunnel = true;
  Root().SetActive(true);
}

void ReadyTunnelState::Update() {
  if (WorkingCell().BuildingMineState().IsCompleted()) Root().SetActive(false);
}

}  // namespace Orvane::Game::WorkCells::WorkingCells
