#include "game/work_cells/storehouse_cell/StorehouseCell.h"

#include "engine/Registration.h"

using Orvane::Game::WorkCells::BaseWorkCell;
using Orvane::Game::WorkCells::StorehouseCell::StorehouseCell;

ORVANE_REGISTER_COMPONENT(StorehouseCell, "StorehouseCell") { r.Base<BaseWorkCell>(); }
