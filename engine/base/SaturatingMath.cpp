#include "engine/base/SaturatingMath.h"

#include <cmath>

namespace Orvane::Engine {

std::int64_t SaturatingRound(double value) {
  // 2^63 is the first double above the range; -2^63 is the bottom itself.
  constexpr double END = 9223372036854775808.0;
  const double rounded = std::nearbyint(value);
  if (!(rounded < END)) return AMOUNT_MAX;  // also NaN
  if (rounded < -END) return AMOUNT_MIN;
  return static_cast<std::int64_t>(rounded);
}

}  // namespace Orvane::Engine
