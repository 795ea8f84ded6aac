#pragma once
// The top cell of the level, where the shaft begins. Working cells beside it accept workers.
#include "game/work_cells/BaseWorkCell.h"

namespace Orvane::Game::WorkCells::StorehouseCell {

class StorehouseCell : public BaseWorkCell {
 protected:
  bool WantsUpdate() const override { return false; }
};

}  // namespace Orvane::Game::WorkCells::StorehouseCell
