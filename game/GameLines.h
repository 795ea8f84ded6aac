#pragma once
// The keys of the lines the game says when a tap or a drop does nothing (see
// engine/ui/PlayerLines.h); the interface gives each its text.
#include <string_view>

namespace Orvane::Game::Lines {

inline constexpr std::string_view STOREHOUSE_TOP = "storehouse_top";  // a tap on the storehouse at its top level
inline constexpr std::string_view DROP_NOWHERE = "drop_nowhere";      // a miner released off every working cell
inline constexpr std::string_view DROP_CLOSED = "drop_closed";        // a miner released on a cell no neighbour opens
inline constexpr std::string_view CELL_CLOSED = "cell_closed";        // a tap on a cell no neighbour opens yet
inline constexpr std::string_view CELL_OPEN = "cell_open";            // a tap on a cell that waits for a miner
inline constexpr std::string_view DIGGING = "digging";                // a tap on a tunnel being dug
inline constexpr std::string_view BUILDING = "building";              // a tap on a mine being built
inline constexpr std::string_view PILE_EMPTY = "pile_empty";          // a tap on a mine whose pile is empty
inline constexpr std::string_view NO_MINER = "no_miner";              // a tap on an empty mine no miner works

}  // namespace Orvane::Game::Lines
