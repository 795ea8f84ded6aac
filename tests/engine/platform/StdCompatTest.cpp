// The browser build reads floating-point numbers through strtod with std::from_chars's rules on
// top; here both read the same texts and must agree on the value, where they stop and the error.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <string>

#include "engine/platform/StdCompat.h"

namespace Orvane::Compat {
namespace {

template <typename T>
std::from_chars_result ByStrtod(const std::string& text, T& value) {
  // A float is read by strtof so that it is rounded once. Reading a double and narrowing it could
  // round twice and differ from from_chars in the last bit.
  if constexpr (std::is_same_v<T, float>)
    return Detail::FromCharsByStrtod(text.data(), text.data() + text.size(), value,
                                     [](const char* s, char** e) { return std::strtof(s, e); });
  else
    return Detail::FromCharsByStrtod(text.data(), text.data() + text.size(), value,
                                     [](const char* s, char** e) { return std::strtod(s, e); });
}

template <typename T>
void ExpectSameAsStandard(const std::string& text) {
  // std::from_chars leaves the value alone when it fails, so both start from the same marker and
  // the comparison at the end also covers failed reads.
  T standard = T(-7), compat = T(-7);
  const auto expected = std::from_chars(text.data(), text.data() + text.size(), standard);
  const auto actual = ByStrtod(text, compat);
  EXPECT_EQ(actual.ec, expected.ec) << '"' << text << '"';
  // Compares how much was read, which matters for texts such as "1.5x", where reading stops after
  // three characters without an error.
  EXPECT_EQ(actual.ptr - text.data(), expected.ptr - text.data()) << '"' << text << '"';
  EXPECT_EQ(compat, standard) << '"' << text << '"';
}

TEST(StdCompat, ReadsFloatingPointNumbersAsTheStandardFromCharsDoes) {
  // Many rows are texts that strtod alone treats differently: it skips leading white space and
  // takes a plus sign and hexadecimal, while from_chars reads "0x10" as 0 and stops at the x. "1e"
  // is the number 1 with the e left unread.
  const char* texts[] = {
      "0", "1.5", "-2.25", "3e2",    "1e",    "1.5x",   ".5",  "-0.125", "+1",      " 1", "\t2", "",
      "-", "abc", "0x10",  "-0x1p3", "1e400", "-1e400", "inf", "-inf",   "12.5e-1", "7.", "1,5", "2e+3junk",
  };
  for (const char* text : texts) {
    ExpectSameAsStandard<double>(text);
    ExpectSameAsStandard<float>(text);
  }
}

TEST(StdCompat, KeepsTheValueWhenTheTextIsNoNumberOrOutOfRange) {
  // One text fails as no number at all and the other as out of range, so both kinds of error are
  // checked for leaving the 42 in place.
  for (const std::string text : {"x", "1e999"}) {
    double value = 42.0;
    const auto result = ByStrtod(text, value);
    EXPECT_NE(result.ec, std::errc()) << text;
    EXPECT_EQ(value, 42.0) << text;
  }
}

TEST(StdCompat, WritesTheShortestTextThatReadsBackAsTheSameNumber) {
  const double values[] = {0.0, 1.5, -2.25, 0.1, 1.0 / 3.0, 123456.789, 1e-7, 6.02214076e23, -1e300};
  for (const double value : values) {
    char ours[64];
    char standard[64];
    const auto written = Detail::ToCharsByPrintf(ours, ours + sizeof(ours), value);
    ASSERT_EQ(written.ec, std::errc()) << value;
    const auto expected = std::to_chars(standard, standard + sizeof(standard), value);
    // The text ends at the returned pointer, and strtod needs a terminator, so it is copied into a
    // string first.
    const std::string text(ours, written.ptr);
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    // Never longer than the standard's shortest form by more than its exponent's notation.
    EXPECT_LE(text.size(), static_cast<std::size_t>(expected.ptr - standard) + 4) << text;
  }
  // One third needs many more than three characters to read back exactly, so this must fail and
  // not give a shortened number.
  char small[3];
  EXPECT_EQ(Detail::ToCharsByPrintf(small, small + sizeof(small), 1.0 / 3.0).ec, std::errc::value_too_large);
}

}  // namespace
}  // namespace Orvane::Compat
