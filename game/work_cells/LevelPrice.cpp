#include "game/work_cells/LevelPrice.h"

#include <algorithm>
#include <cmath>

namespace Orvane::Game::WorkCells {

namespace {
// 2^63 as a double: the first value that no longer fits.
constexpr double LIMIT_AS_DOUBLE = 9223372036854775808.0;
}  // namespace

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  a = std::max<std::int64_t>(a, 0);
  b = std::max<std::int64_t>(b, 0);
  return a > GOLD_LIMIT - b ? GOLD_LIMIT : a + b;
}

std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b) {
  a = std::max<std::int64_t>(a, 0);
  b = std::max<std::int64_t>(b, 0);
  if (a == 0 || b == 0) return 0;
  return a > GOLD_LIMIT / b ? GOLD_LIMIT : a * b;
}

std::int64_t LevelPrice::StepPrice(std::int32_t level) const {
  const double exponent = static_cast<double>(std::max(level, 1) - 1);
  const double price = std::round(static_cast<double>(std::max<std::int64_t>(base, 0)) * std::pow(growth, exponent));
  // Not a number (a growth of NaN or infinity reaching 0 × inf) is too dear as well.
  if (!(price < LIMIT_AS_DOUBLE)) return GOLD_LIMIT;
  return std::max<std::int64_t>(static_cast<std::int64_t>(price), 0);
}

std::int64_t LevelPrice::PriceOf(std::int32_t level, std::int32_t steps) const {
  if (steps <= 0) return 0;
  // A level past the 32-bit range cannot be reached at any price.
  if (steps > std::numeric_limits<std::int32_t>::max() - level) return GOLD_LIMIT;
  std::int64_t total = 0;
  for (std::int32_t i = 0; i < steps && total < GOLD_LIMIT; ++i) total = SaturatingAdd(total, StepPrice(level + i));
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
