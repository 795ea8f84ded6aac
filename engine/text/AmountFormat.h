#pragma once
// How the screen writes an amount of gold: a balance, a price, a pile, a rate, an earning.
//
// Below 10,000,000 (in size) the amount is written whole with its thousands grouped, as the
// number format "n0" writes it: 999,999 and 9,999,999. From there on it is written with three
// significant digits and the suffix of its power of a thousand: 12.3M, 456M, 1.23B, 45.6B,
// 789B, 1.00T, then aa, ab, ... through az, ba, and so on (the top of the 64-bit range is
// 9.22ab). The digits are rounded down, never up, so a balance shown is never more than the
// player has: 12,399,999 is 12.3M, and a debt of 12,345,678 is -12.4M. The separators come
// from the convention, the current one unless one is given.
#include <cstdint>
#include <string>

#include "engine/text/NumberConvention.h"

namespace Orvane::Engine::Text {

// The size from which amounts are written with a suffix.
inline constexpr std::int64_t AMOUNT_SUFFIX_FROM = 10'000'000;

std::string FormatAmount(std::int64_t amount, const NumberConvention& convention = NumberConvention::Current());

// An amount known to a tenth (a rate a second), given in tenths: below the suffixes it keeps its
// tenth when that is not zero ("12.9", "3,579.2", "12"); from them on it is written as
// FormatAmount writes its whole part.
std::string FormatAmountTenths(std::int64_t tenths, const NumberConvention& convention = NumberConvention::Current());

}  // namespace Orvane::Engine::Text
