#pragma once
// Arithmetic on 64-bit amounts (gold, prices, earnings) that stops at the ends of the range
// instead of wrapping: a sum past the top is the top, a difference past the bottom the bottom.
// Amounts grow without bound in a long game, and a wrapped balance would turn a rich player
// into a debtor; stopping at the end keeps every comparison with a price right.
#include <cstdint>
#include <limits>

namespace Orvane::Engine {

inline constexpr std::int64_t AMOUNT_MAX = std::numeric_limits<std::int64_t>::max();
inline constexpr std::int64_t AMOUNT_MIN = std::numeric_limits<std::int64_t>::min();

constexpr std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? AMOUNT_MAX : AMOUNT_MIN;
  return sum;
}

constexpr std::int64_t SaturatingSub(std::int64_t a, std::int64_t b) {
  std::int64_t difference = 0;
  if (__builtin_sub_overflow(a, b, &difference)) return b < 0 ? AMOUNT_MAX : AMOUNT_MIN;
  return difference;
}

constexpr std::int64_t SaturatingMul(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  if (__builtin_mul_overflow(a, b, &product)) return (a < 0) == (b < 0) ? AMOUNT_MAX : AMOUNT_MIN;
  return product;
}

// `value` rounded to the nearest whole amount with ties to even, the ends of the range taken
// for values beyond them (converting those is undefined) and for NaN the top, so that a price
// that cannot be computed is never affordable.
std::int64_t SaturatingRound(double value);

}  // namespace Orvane::Engine
