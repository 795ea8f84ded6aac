#pragma once
// The level's grid of equal rectangular cells in the world's X-Y plane. The composition knows
// it only as the object the level names and binds; the index arithmetic and the cell lookups
// belong to this class.
#include "engine/Behaviour.h"

namespace Orvane::Game::Grids {

class Grid2D : public Engine::Behaviour {
 protected:
  bool WantsUpdate() const override { return false; }
};

}  // namespace Orvane::Game::Grids
