/*
 * Converts between cell indexes and local cell centres. The half-cell shifts mirror each other:
 * with an even count and width 1, column 1 has its centre at 0.5, and 0.5 + 0.5 leads back to 1.
 */
#include "game/grids/VerticalGridUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvane::Game::Grids {

glm::vec3 VerticalGridUtils::CellIndexToLocalPosition(glm::ivec2 coord, glm::vec2 cellSize, bool isEven) noexcept {
  const float x = cellSize.x * static_cast<float>(coord.x) - (isEven ? cellSize.x * 0.5f : 0.0f);
  const float y = cellSize.y * static_cast<float>(coord.y) - cellSize.y * 0.5f;
  return {x, y, 0.0f};
}

glm::ivec2 VerticalGridUtils::LocalPositionToCellIndex(glm::vec3 pos, glm::vec2 cellSize, bool isEven) noexcept {
  float qx = pos.x / cellSize.x;
  if (isEven) qx += 0.5f;
  const float qy = pos.y / cellSize.y + 0.5f;
  const auto bounded = [](float q) {
    return std::clamp(RoundHalfToEven(static_cast<double>(q)), -MAX_CELL_INDEX, MAX_CELL_INDEX);
  };
  return {bounded(qx), bounded(qy)};
}

std::int32_t VerticalGridUtils::RoundHalfToEven(double value) noexcept {
  if (std::isnan(value)) return 0;
  // Written out rather than left to the floating-point environment's rounding mode. For finite
  // doubles value - floor(value) is exact, so the half test is exact too.
  const double lower = std::floor(value);
  // For an infinite value this is NaN, both comparisons fail and the infinity reaches the range
  // tests.
  const double fraction = value - lower;
  double rounded = lower;
  // A half goes up only from an odd lower: 1.5 gives 2, 2.5 stays 2. fmod yields -1 for negative
  // odd numbers, hence the test against 0.
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0.0)) rounded = lower + 1.0;
  constexpr double MIN = std::numeric_limits<std::int32_t>::min();
  constexpr double MAX = std::numeric_limits<std::int32_t>::max();
  // Must precede the cast, which is undefined for values outside the 32-bit range.
  if (rounded <= MIN) return std::numeric_limits<std::int32_t>::min();
  if (rounded >= MAX) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(rounded);
}

}  // namespace Orvane::Game::Grids
