#include "game/work_cells/LevelPrice.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvane::Game::WorkCells {

std::int64_t LevelPrice::StepPrice(std::int32_t level) const {
  const double exponent = static_cast<double>(std::max(level, 1) - 1);
  // Past the range, and not a number, is the limit: too dear to pay.
  const double price = static_cast<double>(std::max<std::int64_t>(base, 0)) * std::pow(growth, exponent);
  return std::max<std::int64_t>(Engine::SaturatingRound(price), 0);
}

std::int64_t LevelPrice::PriceOf(std::int32_t level, std::int32_t steps) const {
  if (steps <= 0) return 0;
  // A level past the 32-bit range cannot be reached at any price.
  if (steps > std::numeric_limits<std::int32_t>::max() - level) return GOLD_LIMIT;
  std::int64_t total = 0;
  for (std::int32_t i = 0; i < steps && total < GOLD_LIMIT; ++i)
    total = Engine::SaturatingAdd(total, StepPrice(level + i));
  return total;
}

std::int32_t LevelPrice::AffordableSteps(std::int32_t level, std::int64_t gold, std::int32_t maxSteps) const {
  std::int64_t spent = 0;
  std::int32_t steps = 0;
  while (steps < maxSteps && steps < std::numeric_limits<std::int32_t>::max() - level) {
    const std::int64_t price = StepPrice(level + steps);
    // A price at the limit is never paid, whatever the gold.
    if (price >= GOLD_LIMIT || price > gold - spent) break;
    spent += price;
    ++steps;
  }
  return steps;
}

}  // namespace Orvane::Game::WorkCells
