#include "game/work_cells/storehouse_cell/StorehouseCell.h"

#include "engine/Registration.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/working_cells/ElevatorState.h"

using Orvane::Game::WorkCells::BaseWorkCell;
using Orvane::Game::WorkCells::StorehouseCell::StorehouseCell;

ORVANE_REGISTER_COMPONENT(StorehouseCell, "StorehouseCell") {
  r.Base<BaseWorkCell>();
  r.Header("States").Field("elevatorState", &StorehouseCell::elevatorState);
}

namespace Orvane::Game::WorkCells::StorehouseCell {

WorkingCells::ElevatorState& StorehouseCell::ElevatorState() const { return elevatorState.Get(); }
void StorehouseCell::SetElevatorState(WorkingCells::ElevatorState& state) { elevatorState = state; }

}  // namespace Orvane::Game::WorkCells::StorehouseCell
