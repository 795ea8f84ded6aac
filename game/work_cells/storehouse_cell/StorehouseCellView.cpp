/*
 * Registers the storehouse's view contract as a component without fields.
 */
#include "game/work_cells/storehouse_cell/StorehouseCellView.h"

#include "engine/reflect/Registration.h"

ORVANE_REGISTER_COMPONENT(Orvane::Game::WorkCells::StorehouseCell::StorehouseCellView, "StorehouseCellView") {}
