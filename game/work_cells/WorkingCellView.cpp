/*
 * Registers the view contract as a component without level-data fields.
 */
#include "game/work_cells/WorkingCellView.h"

#include "engine/reflect/Registration.h"

ORVANE_REGISTER_COMPONENT(Orvane::Game::WorkCells::WorkingCellView, "WorkingCellView") {}
