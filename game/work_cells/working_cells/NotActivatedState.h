#pragma once
// Stage 0: shown from set-up until digging of the cell's tunnel has started; then completed and
// hidden for good.
#include "game/work_cells/working_cells/BaseState.h"

namespace Orvane::Game::WorkCells::WorkingCells {

class NotActivatedState : public BaseState {
 public:
  void Setup(WorkCells::WorkingCell& workingCell) override;

 protected:
  void Update() override;
};

}  // namespace Orvane::Game::WorkCells::WorkingCells
