/*
 * Keeps a cell's untouched look on screen by asking its tunnel stage every frame whether work
 * there has begun.
 */
#include "game/work_cells/working_cells/NotActivatedState.h"

#include "engine/reflect/Registration.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/working_cells/BuildTunnelState.h"

using Orvane::Game::WorkCells::WorkingCells::BaseState;
using Orvane::Game::WorkCells::WorkingCells::NotActivatedState;

ORVANE_REGISTER_COMPONENT(NotActivatedState, "NotActivatedState") { r.Base<BaseState>(); }

namespace Orvane::Game::WorkCells::WorkingCells {

void NotActivatedState::Setup(WorkCells::WorkingCell& workingCell) {
  BaseState::Setup(workingCell);
  Root().SetActive(true);
}

void NotActivatedState::Update() {
  const auto& tunnel = WorkingCell().BuildTunnelState();
  // Either flag is enough, so a tunnel first seen already finished, with no digging in progress,
  // still ends this stage.
  if (tunnel.IsCompleted() || tunnel.IsBuildingInProgress()) {
    SetCompleted();
    Root().SetActive(false);
  }
}

}  // namespace Orvane::Game::WorkCells::WorkingCells
