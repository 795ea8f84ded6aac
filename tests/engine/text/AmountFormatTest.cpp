/*
 * Pins the text of three amount formatters: whole amounts, amounts counted in tenths, and short
 * labels whose suffix starts at a given threshold. Tables of amounts and expected texts run
 * through them with the invariant separators, and one test repeats a few values with dots and
 * commas swapped. Across the tables digits are cut toward negative infinity, so 12,399,999 reads
 * 12.3M while -12,345,678 reads -12.4M.
 */
#include "engine/text/AmountFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace Orvane::Engine::Text {
namespace {

constexpr std::int64_t TOP = std::numeric_limits<std::int64_t>::max();
// Its magnitude, 2^63, does not fit in a signed 64-bit integer, so plain negation would overflow
// on the way to the digits.
constexpr std::int64_t BOTTOM = std::numeric_limits<std::int64_t>::min();

// In the rate table the amount counts tenths, so 129 there stands for 12.9.
struct AmountCase {
  std::int64_t amount;
  const char* expected;
};

TEST(FormatAmount, WritesWholeGroupedAmountsBelowTenMillionAndThreeDigitsWithASuffixFromThere) {
  const NumberConvention invariant = NumberConvention::Invariant();
  // Three digits are kept, so the decimals shrink as the whole part grows: 1.23B, 45.6B, 789B.
  // Rounding a debt up can carry into a new digit or suffix: -99,999,999 becomes -100M and
  // -999,000,001 becomes -1.00B.
  const AmountCase cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1,000"},
      {23055, "23,055"},
      {999'999, "999,999"},
      {9'999'999, "9,999,999"},
      {10'000'000, "10.0M"},
      {10'099'999, "10.0M"},  // rounded down, never up
      {12'399'999, "12.3M"},
      {99'999'999, "99.9M"},
      {100'000'000, "100M"},
      {456'789'012, "456M"},
      {999'999'999, "999M"},
      {1'000'000'000, "1.00B"},
      {1'234'567'890, "1.23B"},
      {2'147'483'648, "2.14B"},  // 2^31: past the 32-bit range, and not rounded up to 2.15B
      {45'699'999'999, "45.6B"},
      {789'999'999'999, "789B"},
      {999'999'999'999, "999B"},
      {1'000'000'000'000, "1.00T"},
      {999'999'999'999'999, "999T"},
      {1'000'000'000'000'000, "1.00aa"},
      {12'345'678'901'234'567, "12.3aa"},
      {999'999'999'999'999'999, "999aa"},
      {1'000'000'000'000'000'000, "1.00ab"},
      {TOP, "9.22ab"},
      // Debts: the shown amount is never more than the player has, so their digits round up.
      {-1, "-1"},
      {-9'999'999, "-9,999,999"},
      {-10'000'000, "-10.0M"},
      {-12'345'678, "-12.4M"},
      {-99'999'999, "-100M"},
      {-999'000'001, "-1.00B"},
      {BOTTOM, "-9.23ab"},
  };
  for (const AmountCase& c : cases) EXPECT_EQ(FormatAmount(c.amount, invariant), c.expected) << c.amount;
}

TEST(FormatAmount, UsesTheConventionsSeparators) {
  const NumberConvention dots{".", ","};
  EXPECT_EQ(FormatAmount(9'999'999, dots), "9.999.999");
  EXPECT_EQ(FormatAmount(12'345'678, dots), "12,3M");
  EXPECT_EQ(FormatAmount(1'234'567'890, dots), "1,23B");
  // 35,792 tenths are 3,579.2, and the tenth is dropped from a thousand up; 9,992 tenths are 999.2
  // and keep it.
  EXPECT_EQ(FormatAmountTenths(35'792, dots), "3.579");
  EXPECT_EQ(FormatAmountTenths(9'992, dots), "999,2");
  EXPECT_EQ(FormatAmountShort(57'540, 1'000, dots), "57,5K");
}

TEST(FormatAmount, ARateKeepsItsTenthBelowAThousandOnly) {
  const NumberConvention invariant = NumberConvention::Invariant();
  const AmountCase cases[] = {
      {0, "0"},
      {5, "0.5"},
      {129, "12.9"},
      {120, "12"},
      {9'999, "999.9"},
      {10'000, "1,000"},
      {35'792, "3,579"},
      {319'295, "31,929"},  // not rounded up to 31,930
      {99'999'999, "9,999,999"},
      {100'000'000, "10.0M"},
      {12'345'678'901, "1.23B"},
      {TOP, "922aa"},
      {-5, "-0.5"},
      {-35'792, "-3,580"},
      {-100'000'001, "-10.1M"},
  };
  for (const AmountCase& c : cases) EXPECT_EQ(FormatAmountTenths(c.amount, invariant), c.expected) << c.amount;
  // The threshold is compared with whole units, not tenths: 1,234,567 tenths are 123,456 and pass
  // 100,000, while 999,999 tenths are 99,999 and do not.
  EXPECT_EQ(FormatAmountTenths(1'234'567, invariant, 100'000), "123K");
  EXPECT_EQ(FormatAmountTenths(999'999, invariant, 100'000), "99,999");
}

TEST(FormatAmount, AShortLabelTakesItsSuffixFromWhereItIsToldWithThousandsAsK) {
  const NumberConvention invariant = NumberConvention::Invariant();
  struct ShortCase {
    std::int64_t amount;
    std::int64_t suffixFrom;
    const char* expected;
  };
  // Below the threshold an amount is written whole and grouped, from it on with three digits and a
  // suffix.
  const ShortCase cases[] = {
      {999, 1'000, "999"},
      {1'000, 1'000, "1.00K"},
      {1'239, 1'000, "1.23K"},  // rounded down
      {57'540, 1'000, "57.5K"},
      {57'540, 100'000, "57,540"},
      {99'999, 100'000, "99,999"},
      {100'000, 100'000, "100K"},
      {460'320, 100'000, "460K"},
      {999'999, 100'000, "999K"},
      {1'000'000, 100'000, "1.00M"},
      {1'644'006'181, 100'000, "1.64B"},
      {-460'321, 100'000, "-461K"},        // a debt rounds up
      {57'540, 10, "57.5K"},               // taken as 1,000
      {57'540'000, 900'000'000, "57.5M"},  // taken as ten million
      {9'999'999, 900'000'000, "9,999,999"},
  };
  for (const ShortCase& c : cases)
    EXPECT_EQ(FormatAmountShort(c.amount, c.suffixFrom, invariant), c.expected) << c.amount << " from " << c.suffixFrom;
}

}  // namespace
}  // namespace Orvane::Engine::Text
