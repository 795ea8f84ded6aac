#pragma once
// Stage 5: the cell's workers build the bought mine, in worker-seconds against the cell's
// SecondsOpeningMineByOneWorker. Building starts, for good, once the mine is bought, with or
// without workers. The first worker works at the front of this stage's own background; the
// others go straight to their work points, which they keep for the rest of the stage even when
// they leave the cell.
#include "engine/reflect/Reflection.h"
#include "engine/async/Task.h"
#include "game/work_cells/working_cells/OpeningState.h"

namespace Orvane::Game::WorkCells::WorkingCells {

class BuildingMineState : public OpeningState {
 public:
  void Setup(WorkCells::WorkingCell& workingCell) override;

 protected:
  void Update() override;
  std::int32_t SecondsByOneWorker() const override;

 private:
  ORVANE_REFLECTED;

  Engine::Task<> WaitForPurchaseAsync();
};

}  // namespace Orvane::Game::WorkCells::WorkingCells
