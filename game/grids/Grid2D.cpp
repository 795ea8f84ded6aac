#include "game/grids/Grid2D.h"

#include "engine/Registration.h"

ORVANE_REGISTER_COMPONENT(Orvane::Game::Grids::Grid2D, "Grid2D") {}
