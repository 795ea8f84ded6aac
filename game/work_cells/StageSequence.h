#pragma once
// The stages a working cell goes through, counted once: the cell's list of stages, its level
// checks and the saved game's flags of each stage all take their length from here.
#include <cstddef>

namespace Orvane::Game::WorkCells {

// Not activated, elevator, tunnel being dug, tunnel ready, right bridge, mine being built, mining.
inline constexpr std::size_t STAGE_COUNT = 7;

}  // namespace Orvane::Game::WorkCells
