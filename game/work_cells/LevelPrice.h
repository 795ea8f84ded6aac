#pragma once
// The price of a level that is bought again and again: level n (from 1) is reached by paying
// base × growth^(n − 2), so the step from level 1 to 2 costs `base` and every further step
// costs `growth` times the one before. Each step's price is rounded to the nearest integer on
// its own, and a run of k steps costs exactly the sum of its single steps, so buying ten at once
// and buying one ten times cost the same.
//
// All amounts are 64-bit and saturate: a price or a sum past the 64-bit limit reads as the limit
// (too dear to pay), never wraps.
#include <cstdint>

#include "engine/base/SaturatingMath.h"

namespace Orvane::Game::WorkCells {

// The price of what cannot be bought: never paid, whatever the gold.
inline constexpr std::int64_t GOLD_LIMIT = Engine::AMOUNT_MAX;

struct LevelPrice {
  std::int64_t base = 1;
  double growth = 1.0;

  // What raising `level` to `level + 1` costs; levels below 1 count as 1.
  std::int64_t StepPrice(std::int32_t level) const;
  // What raising `level` by `steps` costs; 0 for no step.
  std::int64_t PriceOf(std::int32_t level, std::int32_t steps) const;
  // The most steps from `level` that `gold` pays for, at most `maxSteps`.
  std::int32_t AffordableSteps(std::int32_t level, std::int64_t gold, std::int32_t maxSteps) const;
};

}  // namespace Orvane::Game::WorkCells
