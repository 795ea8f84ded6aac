#include "engine/text/AmountFormat.h"

#include <fmt/format.h>

#include <algorithm>

namespace Orvane::Engine::Text {
namespace {

std::uint64_t Magnitude(std::int64_t value) {
  return value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

std::uint64_t PowerOfTen(int exponent) {
  std::uint64_t power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

// `magnitude` in groups of three, as the "n0" format writes it, without that format's general
// patterns: an amount below the suffixes fits a short string, so the labels that show one every
// second (a pile's "480/480" in every cell) make no heap allocation for it.
std::string GroupedWhole(std::uint64_t magnitude, bool negative, const NumberConvention& convention) {
  char digits[20];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude > 0);
  std::string text;
  if (negative) text += '-';
  for (int i = count - 1; i >= 0; --i) {
    text += digits[i];
    if (i > 0 && i % 3 == 0) text += convention.groupSeparator;
  }
  return text;
}

// The suffix of 1000^power, from 1000^1 on.
std::string Suffix(int power) {
  switch (power) {
    case 1: return "K";
    case 2: return "M";
    case 3: return "B";
    case 4: return "T";
    default: {
      const int index = power - 5;
      return {static_cast<char>('a' + index / 26), static_cast<char>('a' + index % 26)};
    }
  }
}

// `magnitude` (at least 1,000) with three significant digits and a suffix, rounded
// towards the smaller amount: down for a credit, up for a debt.
std::string WithSuffix(std::uint64_t magnitude, bool negative, const NumberConvention& convention) {
  // The shown digits q stand for q × 10^exponent; the first exponent whose q has three digits
  // wins. Rounding a debt up may carry into a fourth digit (999.9M to 1000M), which the next
  // exponent then writes as 1.00B.
  for (int exponent = 1;; ++exponent) {
    const std::uint64_t unit = PowerOfTen(exponent);
    std::uint64_t digits = magnitude / unit;
    if (negative && magnitude % unit != 0) ++digits;
    if (digits > 999) continue;
    const int power = (exponent + 2) / 3;
    const int decimals = 3 * power - exponent;
    std::string text = negative ? "-" : "";
    const std::string written = fmt::format("{}", digits);
    const std::size_t integerDigits = written.size() - static_cast<std::size_t>(decimals);
    text.append(written, 0, integerDigits);
    if (decimals > 0) text += convention.decimalSeparator + written.substr(integerDigits);
    return text + Suffix(power);
  }
}

std::uint64_t SuffixFrom(std::int64_t suffixFrom) {
  return static_cast<std::uint64_t>(std::clamp<std::int64_t>(suffixFrom, 1'000, AMOUNT_SUFFIX_FROM));
}

}  // namespace

std::string FormatAmount(std::int64_t amount, const NumberConvention& convention) {
  return FormatAmountShort(amount, AMOUNT_SUFFIX_FROM, convention);
}

std::string FormatAmountShort(std::int64_t amount, std::int64_t suffixFrom, const NumberConvention& convention) {
  const std::uint64_t magnitude = Magnitude(amount);
  if (magnitude < SuffixFrom(suffixFrom)) return GroupedWhole(magnitude, amount < 0, convention);
  return WithSuffix(magnitude, amount < 0, convention);
}

std::string FormatAmountTenths(std::int64_t tenths, const NumberConvention& convention, std::int64_t suffixFrom) {
  const std::uint64_t magnitude = Magnitude(tenths);
  const std::uint64_t whole = magnitude / 10;
  const std::uint64_t tenth = magnitude % 10;
  const bool negative = tenths < 0;
  if (whole >= static_cast<std::uint64_t>(AMOUNT_TENTH_BELOW)) {
    // Rounded towards the smaller amount, as FormatAmount rounds: a debt's tenth rounds it up.
    const std::uint64_t rounded = whole + (negative && tenth != 0);
    if (rounded >= SuffixFrom(suffixFrom)) return WithSuffix(rounded, negative, convention);
    return GroupedWhole(rounded, negative, convention);
  }
  std::string text = GroupedWhole(whole, negative, convention);
  if (tenth != 0) {
    text += convention.decimalSeparator;
    text += static_cast<char>('0' + tenth);
  }
  return text;
}

}  // namespace Orvane::Engine::Text
