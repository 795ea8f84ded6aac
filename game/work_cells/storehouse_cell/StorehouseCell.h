#pragma once
// The top cell of the level, where the shaft begins. Working cells beside it accept workers.
// Its elevator stage carries the top of the shaft, the point the manager's graph starts from.
#include "engine/Object.h"
#include "engine/Registration.h"
#include "game/work_cells/BaseWorkCell.h"

namespace Orvane::Game::WorkCells::WorkingCells {
class ElevatorState;
}

namespace Orvane::Game::WorkCells::StorehouseCell {

class StorehouseCell : public BaseWorkCell {
 public:
  WorkingCells::ElevatorState& ElevatorState() const;
  void SetElevatorState(WorkingCells::ElevatorState& state);

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
  Engine::Handle<WorkingCells::ElevatorState> elevatorState;
};

}  // namespace Orvane::Game::WorkCells::StorehouseCell
