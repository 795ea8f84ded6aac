/*
 * Waits for the cell's tunnel to be finished, opens this stage, and then keeps the tap badge in
 * step with the cell. Setup starts the single wait, while Update hides the stage once the mine is
 * complete and refreshes the badge. Both paths share isReadyTunnel, without which the badge stays
 * hidden.
 */
#include "game/work_cells/working_cells/ReadyTunnelState.h"

#include "engine/async/Awaitables.h"
#include "engine/reflect/Registration.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/working_cells/BuildTunnelState.h"
#include "game/work_cells/working_cells/BuildingMineState.h"

using Orvane::Game::WorkCells::WorkingCells::BaseState;
using Orvane::Game::WorkCells::WorkingCells::ReadyTunnelState;

ORVANE_REGISTER_COMPONENT(ReadyTunnelState, "ReadyTunnelState") {
  r.Base<BaseState>();
  r.Settings(&ReadyTunnelState::settings)
      .Field("tapBadge", &ReadyTunnelState::Settings::tapBadge)
      .Tooltip("empty: no badge invites the tap");
}

namespace Orvane::Game::WorkCells::WorkingCells {

void ReadyTunnelState::Setup(WorkCells::WorkingCell& workingCell) {
  BaseState::Setup(workingCell);
  WaitForTunnelAsync().Forget();
}

Engine::Task<> ReadyTunnelState::WaitForTunnelAsync() {
  co_await Engine::WaitUntil([this] { return WorkingCell().BuildTunnelState().IsCompleted(); }, Engine::Timing::Late,
                             GetCancellationTokenOnDestroy());
  // Read only after the wait, so a restore made since Setup still counts, and the state it left is
  // not overwritten.
  if (EnteredByRestore()) co_return;
  SetCompleted();
  isReadyTunnel = true;
  Root().SetActive(true);
  // This frame's Update has already run, so without this call the badge would lag until the next
  // one.
  UpdateTapBadge();
}

void ReadyTunnelState::Update() {
  if (WorkingCell().BuildingMineState().IsCompleted()) Root().SetActive(false);
  UpdateTapBadge();
}

void ReadyTunnelState::UpdateTapBadge() {
  Engine::GameObject* badge = settings.tapBadge.TryGet();
  if (!badge) return;
  const WorkCells::WorkingCell& cell = WorkingCell();
  // If the build button is closed without a purchase, the badge comes back on the next update.
  badge->SetActive(isReadyTunnel && !cell.IsBuyMine() && !cell.UiWidget().IsBuildMineButtonShown());
}

bool ReadyTunnelState::IsTapBadgeShown() const {
  const Engine::GameObject* badge = settings.tapBadge.TryGet();
  // ActiveSelf is the badge's own flag and stays set when a parent is hidden, so the stage's
  // object is checked too.
  return badge && badge->ActiveSelf() && GetGameObject().ActiveInHierarchy();
}

}  // namespace Orvane::Game::WorkCells::WorkingCells
