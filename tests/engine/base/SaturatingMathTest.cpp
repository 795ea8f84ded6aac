/*
 * Checks 64-bit arithmetic that stops at the ends of its range instead of wrapping, and the
 * rounding of doubles into that range. Each table row gives operands with their expected results,
 * many of them at or one step past an end.
 */
#include "engine/base/SaturatingMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Orvane::Engine {
namespace {

TEST(SaturatingMath, StopsAtTheEndsOfTheRangeInsteadOfWrapping) {
  struct Case {
    std::int64_t a, b, sum, difference, product;
  };
  // The range reaches one further down than up. So AMOUNT_MIN times -1 is one past the top and
  // stops at AMOUNT_MAX, while -1 minus AMOUNT_MAX is exactly AMOUNT_MIN and needs no stopping.
  const Case cases[] = {
      {2, 3, 5, -1, 6},
      {AMOUNT_MAX, 1, AMOUNT_MAX, AMOUNT_MAX - 1, AMOUNT_MAX},
      {AMOUNT_MAX, AMOUNT_MAX, AMOUNT_MAX, 0, AMOUNT_MAX},
      {AMOUNT_MIN, -1, AMOUNT_MIN, AMOUNT_MIN + 1, AMOUNT_MAX},
      {0, AMOUNT_MIN, AMOUNT_MIN, AMOUNT_MAX, 0},
      {-1, AMOUNT_MAX, AMOUNT_MAX - 1, AMOUNT_MIN, -AMOUNT_MAX},
      {AMOUNT_MIN, AMOUNT_MAX, -1, AMOUNT_MIN, AMOUNT_MIN},
      {std::int64_t{1} << 40, std::int64_t{1} << 40, std::int64_t{1} << 41, 0, AMOUNT_MAX},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(SaturatingSub(c.a, c.b), c.difference) << c.a << " - " << c.b;
    EXPECT_EQ(SaturatingMul(c.a, c.b), c.product) << c.a << " * " << c.b;
  }
}

TEST(SaturatingMath, RoundsToTheNearestWithTiesToEvenAndKeepsEveryValueInTheRange) {
  struct Case {
    double value;
    std::int64_t rounded;
  };
  // A tie goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. In C++ casting a double
  // outside the integer's range is undefined, so such values, and NaN, need an answer chosen
  // without the cast.
  const Case cases[] = {
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {1e18, 1'000'000'000'000'000'000},
      {9223372036854775808.0, AMOUNT_MAX},  // 2^63, one past the top
      {1e300, AMOUNT_MAX},
      {std::numeric_limits<double>::infinity(), AMOUNT_MAX},
      {std::numeric_limits<double>::quiet_NaN(), AMOUNT_MAX},
      {-9223372036854775808.0, AMOUNT_MIN},  // -2^63 is the bottom itself
      {-1e300, AMOUNT_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(SaturatingRound(c.value), c.rounded) << c.value;
}

}  // namespace
}  // namespace Orvane::Engine
