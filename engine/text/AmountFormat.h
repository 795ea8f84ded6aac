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
//
// A label with little room (a pile in a cell, the manager's cart) starts the suffixes sooner, with
// thousands as K in the same three digits: from 100,000 on, 460,320 is 460K and 57,540 stays whole.
#include <cstdint>
#include <string>

#include "engine/text/NumberConvention.h"

namespace Orvane::Engine::Text {

// The size from which amounts are written with a suffix.
inline constexpr std::int64_t AMOUNT_SUFFIX_FROM = 10'000'000;

std::string FormatAmount(std::int64_t amount, const NumberConvention& convention = NumberConvention::Current());

// As FormatAmount, with the suffix from `suffixFrom` on (taken as at least 1,000 and at most
// AMOUNT_SUFFIX_FROM): FormatAmountShort(57'540, 1'000) is 57.5K, and with 100,000 it is 57,540.
std::string FormatAmountShort(std::int64_t amount, std::int64_t suffixFrom,
                              const NumberConvention& convention = NumberConvention::Current());

// Below this a rate keeps its tenth; from here on the tenth is too small a part to be worth its room.
inline constexpr std::int64_t AMOUNT_TENTH_BELOW = 1'000;

// An amount known to a tenth (a rate a second), given in tenths: below AMOUNT_TENTH_BELOW it keeps
// its tenth when that is not zero ("12.9", "12"); from there its whole part is written as
// FormatAmountShort writes it ("3,579", "10.0M", or with a suffix from 100,000 "123K").
std::string FormatAmountTenths(std::int64_t tenths, const NumberConvention& convention = NumberConvention::Current(),
                               std::int64_t suffixFrom = AMOUNT_SUFFIX_FROM);

}  // namespace Orvane::Engine::Text
