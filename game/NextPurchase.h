#pragma once
// The purchase a player is saving for: the cheapest of the level's levels and mines on offer
// whose price is above the gold he has. Mines are numbered in the order the level lists them,
// from 1. Workers are not among them: a miner is bought from the hire button, whose price the
// player sees at all times.
#include <cstdint>
#include <optional>

namespace Orvane::Game::WorkCells {
class WorkingCell;
}

namespace Orvane::Game {

class ILevel;

struct NextPurchase {
  enum class Kind { Mine, MineLevel, Cart, Boots };
  Kind kind = Kind::Mine;
  std::int32_t mineNumber = 0;  // for a mine and its level
  std::int32_t level = 0;       // the level it brings (a level), else 0
  std::int64_t price = 0;
  WorkCells::WorkingCell* cell = nullptr;  // the mine's cell; null for the transport
};

// Null when nothing on offer costs more than `gold`.
std::optional<NextPurchase> FindNextPurchase(const ILevel& level, std::int64_t gold);

}  // namespace Orvane::Game
