/*
 * Hides a stage at set-up and puts its saved condition back; Setup would hide a restored stage
 * again, so RestoreStage has to come second.
 */
#include "game/work_cells/working_cells/BaseState.h"

#include "engine/reflect/Registration.h"
#include "game/work_cells/WorkingCell.h"

ORVANE_REGISTER_COMPONENT(Orvane::Game::WorkCells::WorkingCells::BaseState, "BaseState") {}

namespace Orvane::Game::WorkCells::WorkingCells {

void BaseState::Setup(WorkCells::WorkingCell& cell) {
  workingCell = cell;
  Root().SetActive(false);
}

void BaseState::RestoreStage(bool shown, bool completed) {
  isCompleted = completed;
  // The stages' waiting coroutines read this and end without entering the stage again.
  enteredByRestore = shown || completed;
  Root().SetActive(shown);
}

}  // namespace Orvane::Game::WorkCells::WorkingCells
