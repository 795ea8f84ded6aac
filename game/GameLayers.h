#pragma once
// The game's named layers. Level data names them: the cells' hit shapes lie on "Cells", which
// the grid's lookups see; the world-interface camera draws only "WorldUI", so that it adds the
// world-space widgets without drawing the world a second time. They are defined in the shared
// layer table before any level loads.
namespace Orvane::Game {

inline constexpr int CELLS_LAYER = 8;
inline constexpr int WORLD_UI_LAYER = 10;

// Defines the two layers in the shared table; RegisterGameTypes (game/GameTypes.h) calls it.
void DefineGameLayers();

}  // namespace Orvane::Game
