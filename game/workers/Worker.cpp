/*
 * Picks a worker's pose afresh on each update from the stages of the cell he belongs to. The cell
 * sets or clears the assignment, ShouldWork reads it together with the stages, and Update applies
 * the result through DoMining or DoIdle. DoMove only passes on the walk request.
 */
#include "game/workers/Worker.h"

#include "engine/reflect/Registration.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/working_cells/BuildTunnelState.h"
#include "game/work_cells/working_cells/BuildingMineState.h"
#include "game/work_cells/working_cells/MiningState.h"

using Orvane::Game::Workers::Worker;
using Orvane::Game::Workers::Common::BaseUnit;

ORVANE_REGISTER_COMPONENT(Worker, "Worker") {
  r.Base<BaseUnit>();
  r.Settings(&Worker::workerSettings)
      .Field("animatorSwitcher", &Worker::WorkerSettings::animatorSwitcher)
      .Field("pickaxeRoot", &Worker::WorkerSettings::pickaxeRoot);
}

namespace Orvane::Game::Workers {

void Worker::SetWorkingCell(WorkCells::WorkingCell& cell) {
  workingCell = cell;
  isWorkingCellNotSet = false;
}

// The handle keeps the old cell, so the flag alone says whether he belongs to one.
void Worker::ResetWorkingCell(WorkCells::WorkingCell&) { isWorkingCellNotSet = true; }

void Worker::DoMove() { workerSettings.animatorSwitcher->DoMove(); }

bool Worker::ShouldWork() const {
  // This test must come before Get: a worker never assigned has an empty handle.
  if (isWorkingCellNotSet || walkingBack) return false;
  const WorkCells::WorkingCell& cell = workingCell.Get();
  const auto& tunnel = cell.BuildTunnelState();
  // Progress is not clamped, so a stage at 1.02 counts as finished even while still active, and
  // the next stage is asked.
  if (tunnel.IsActive() && tunnel.CurrentPercent() < 1.0f) return true;
  const auto& mine = cell.BuildingMineState();
  if (mine.IsActive() && mine.CurrentPercent() < 1.0f) return true;
  const auto& mining = cell.MiningState();
  // A full pile stops mining, so the workers idle until gold is taken out.
  return mining.IsActive() && mining.IsMining();
}

// The pose is applied again every frame, not only when it changes.
void Worker::Update() {
  if (ShouldWork())
    DoMining();
  else
    DoIdle();
}

void Worker::DoMining() {
  workerSettings.pickaxeRoot->SetActive(true);
  workerSettings.animatorSwitcher->DoMining();
}

void Worker::DoIdle() {
  workerSettings.animatorSwitcher->DoIdle();
  workerSettings.pickaxeRoot->SetActive(false);
}

}  // namespace Orvane::Game::Workers
