#pragma once
// The game's named hit-shape layers. Level data names them ("Cells", "Units"); they are defined
// in the shared layer table before any level loads.
namespace Orvane::Game {

inline constexpr int CELLS_LAYER = 8;
inline constexpr int UNITS_LAYER = 9;

}  // namespace Orvane::Game
