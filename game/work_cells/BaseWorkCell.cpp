/*
 * Registers BaseWorkCell with the engine's reflection, with no settings or state.
 */
#include "game/work_cells/BaseWorkCell.h"

#include "engine/reflect/Registration.h"

ORVANE_REGISTER_COMPONENT(Orvane::Game::WorkCells::BaseWorkCell, "BaseWorkCell") {}
