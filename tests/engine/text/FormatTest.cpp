/*
 * Pins the text that numbers, composite patterns and remaining times are turned into, and the
 * separators a number convention takes from a locale. Two conventions feed the tables: the
 * invariant one, and one read from a locale built here with dots and commas swapped, so no
 * installed locale is needed for it. For malformed patterns, the message CheckComposite returns is
 * compared with the one FormatComposite throws. One test replaces the current convention, which
 * calls that name none depend on, and so has to put the old one back.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "support/ScopedEnvironment.h"

namespace Orvane::Engine::Text {
namespace {

struct DotGroupsCommaDecimals : std::numpunct<char> {
  char do_thousands_sep() const override { return '.'; }
  char do_decimal_point() const override { return ','; }
  // Each char of this string is a group size, not a digit: the byte 3 asks for groups of three,
  // and the last size repeats for the digits further left.
  std::string do_grouping() const override { return "\3"; }
};

// Returned by reference to a static, since the table rows keep references to their convention and
// need it alive while they are read.
const NumberConvention& Invariant() {
  static const NumberConvention convention = NumberConvention::Invariant();
  return convention;
}

const NumberConvention& DotsAndCommas() {
  // A facet made with the default reference count of zero belongs to the locale, which deletes it,
  // so the bare new needs no matching delete.
  static const NumberConvention convention =
      NumberConvention::FromLocale(std::locale(std::locale::classic(), new DotGroupsCommaDecimals));
  return convention;
}

struct NumberCase {
  Number value;
  const char* format;
  const NumberConvention& convention;
  const char* expected;
};

TEST(FormatNumber, WritesEachFormatAsTheGameShowsIt) {
  // Ties go to the even digit, judged on the exact binary value: 2.5 becomes 2, 3.5 becomes 4 and
  // 0.125 becomes 0.12, but the double 0.005 lies slightly above its decimal and becomes 0.01. The
  // sign is settled after rounding, so -0.001 under the signed pattern takes the first section and
  // reads +0.
  const NumberCase cases[] = {
      // Grouped whole numbers.
      {0, "n0", Invariant(), "0"},
      {999, "n0", Invariant(), "999"},
      {1000, "n0", Invariant(), "1,000"},
      {1234567, "n0", Invariant(), "1,234,567"},
      {-1234567, "n0", Invariant(), "-1,234,567"},
      {std::numeric_limits<std::int32_t>::min(), "n0", Invariant(), "-2,147,483,648"},
      {std::numeric_limits<std::int64_t>::min(), "N0", Invariant(), "-9,223,372,036,854,775,808"},
      {std::numeric_limits<std::uint64_t>::max(), "n0", Invariant(), "18,446,744,073,709,551,615"},
      {2.5, "n0", Invariant(), "2"},
      {3.5, "n0", Invariant(), "4"},
      {-0.4, "n0", Invariant(), "0"},
      {160.0f, "n0", Invariant(), "160"},
      {1234.5678, "N2", Invariant(), "1,234.57"},
      {1234.5, "N", Invariant(), "1,234.50"},
      {1234567, "n0", DotsAndCommas(), "1.234.567"},
      {1234.5, "N2", DotsAndCommas(), "1.234,50"},
      // At most two decimals, trailing zeros dropped.
      {2, "0.##", Invariant(), "2"},
      {2.0f, "0.##", Invariant(), "2"},
      {1.5, "0.##", Invariant(), "1.5"},
      {0.333, "0.##", Invariant(), "0.33"},
      {1.0f / 3.0f, "0.##", Invariant(), "0.33"},
      {0.005, "0.##", Invariant(), "0.01"},
      {0.125, "0.##", Invariant(), "0.12"},
      {-1.5, "0.##", Invariant(), "-1.5"},
      {-0.001, "0.##", Invariant(), "0"},
      {1234.5, "0.##", Invariant(), "1234.5"},
      {1.5, "0.##", DotsAndCommas(), "1,5"},
      // Signed difference: no forced integer digit for negatives, negative zero as +0.
      {0, "+0.##;-#.##", Invariant(), "+0"},
      {0.0f, "+0.##;-#.##", Invariant(), "+0"},
      {1.25, "+0.##;-#.##", Invariant(), "+1.25"},
      {0.5, "+0.##;-#.##", Invariant(), "+0.5"},
      {-0.5, "+0.##;-#.##", Invariant(), "-.5"},
      {2.5f - 3.0f, "+0.##;-#.##", Invariant(), "-.5"},
      {-1.5, "+0.##;-#.##", Invariant(), "-1.5"},
      {-0.001, "+0.##;-#.##", Invariant(), "+0"},
      {-0.004f, "+0.##;-#.##", Invariant(), "+0"},
      {-12345.678, "+0.##;-#.##", Invariant(), "-12345.68"},
      {-0.5, "+0.##;-#.##", DotsAndCommas(), "-,5"},
      {0.25, "+0.##;-#.##", DotsAndCommas(), "+0,25"},
      // Other patterns.
      {5, "000", Invariant(), "005"},
      {12345, "#,##0.00", Invariant(), "12,345.00"},
      {0, "#,##0.00", Invariant(), "0.00"},
      {0.5, ".00", Invariant(), ".50"},
      {3, "0' pts'", Invariant(), "3 pts"},
      {3, "0\\#", Invariant(), "3#"},
      {0, "0;(0);zero", Invariant(), "zero"},
      {-7, "0;(0);zero", Invariant(), "(7)"},
      {42, "D5", Invariant(), "00042"},
      {-42, "D", Invariant(), "-42"},
      {2.25, "F1", Invariant(), "2.2"},
      {1234.5, "F2", Invariant(), "1234.50"},
      // No format: plain digits, shortest exact reals.
      {42, "", Invariant(), "42"},
      {1234567, "", DotsAndCommas(), "1234567"},
      {1.5, "", Invariant(), "1.5"},
      {1.5, "", DotsAndCommas(), "1,5"},
      {-0.0, "", Invariant(), "0"},
      {std::nan(""), "0.##", Invariant(), "NaN"},
      {-std::numeric_limits<double>::infinity(), "n0", Invariant(), "-Infinity"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatNumber(c.value, c.format, c.convention), c.expected)
        << "format '" << c.format << "', expected " << c.expected;
}

TEST(FormatNumber, RefusesStandardFormatsItDoesNotKnow) {
  EXPECT_THROW(FormatNumber(1, "X2", Invariant()), FormatError);
  // D is for whole numbers, so D2 is refused for 1.5 although the table above accepts D5 for 42.
  EXPECT_THROW(FormatNumber(1.5, "D2", Invariant()), FormatError);
  try {
    FormatNumber(1, "C", Invariant());
    FAIL() << "expected a format error";
  } catch (const FormatError& error) {
    EXPECT_STREQ(
        error.what(),
        "number format 'C' is not supported: expected N, F or D with up to two digits, or a pattern of 0 # . ,");
  }
}

TEST(FormatComposite, FillsPlaceholdersWithNumbersAndTexts) {
  EXPECT_EQ(FormatComposite(Invariant(), "{0}/{1}", 7, 10), "7/10");
  EXPECT_EQ(FormatComposite(Invariant(), "{0}/{1}", 12000, 150000), "12000/150000");
  EXPECT_EQ(FormatComposite(Invariant(), "{0:0.##} <color=#{1}>{2:+0.##;-#.##}", 3.0f, "FF2040", 2.5f - 3.0f),
            "3 <color=#FF2040>-.5");
  EXPECT_EQ(
      FormatComposite(DotsAndCommas(), "{0:0.##} <color=#{1}>{2:+0.##;-#.##}", 1.5f, std::string("00FF00"), 0.25f),
      "1,5 <color=#00FF00>+0,25");
  EXPECT_EQ(FormatComposite(Invariant(), "+{0:n0}", 16000.0f), "+16,000");
  EXPECT_EQ(FormatComposite(Invariant(), "{1}{0}{1}", "a", "b"), "bab");
  EXPECT_EQ(FormatComposite(Invariant(), "{{{0}}}", 5), "{5}");
  // A positive width pads on the left, a negative one on the right, and a text wider than its
  // width is kept whole: 1234 stays uncut at width 2.
  EXPECT_EQ(FormatComposite(Invariant(), "[{0,5}|{0,-5}|{1,2}]", "ab", 1234), "[   ab|ab   |1234]");
  EXPECT_EQ(FormatComposite(Invariant(), "no placeholders"), "no placeholders");
}

TEST(FormatComposite, UsesTheCurrentConventionWhenGivenNone) {
  const NumberConvention saved = NumberConvention::Current();
  NumberConvention::SetCurrent(DotsAndCommas());
  // Formatted while the swapped convention is current; the check waits until the saved one is
  // back.
  const std::string text = FormatComposite("{0:n0} {1:0.##}", 1234, 0.5);
  NumberConvention::SetCurrent(saved);
  EXPECT_EQ(text, "1.234 0,5");
}

TEST(FormatComposite, ReportsAMalformedPatternByNameAndPosition) {
  struct Case {
    const char* pattern;
    const char* message;
  };
  // Positions count from zero and point at the brace at fault: in {0}/{1 the open brace stands at
  // 4. In {0:0.#{1}} the inner brace cannot nest, so the outer placeholder counts as not closed,
  // at 0.
  const Case cases[] = {
      {"{0}/{1", "composite format '{0}/{1': a placeholder that is not closed at position 4"},
      {"{0}/{2}", "composite format '{0}/{2}': placeholder {2} at position 4 has no argument (given 2)"},
      {"gold}", "composite format 'gold}': a '}' without its '{' (write '}}' for a brace) at position 4"},
      {"{x}", "composite format '{x}': a placeholder without its number at position 0"},
      {"{0:0.#{1}}", "composite format '{0:0.#{1}}': a placeholder that is not closed at position 0"},
      {"{0,1001}", "composite format '{0,1001}': a number beyond 1000 in a placeholder at position 0"},
      {"{0,-99999999}", "composite format '{0,-99999999}': a number beyond 1000 in a placeholder at position 0"},
      {"{1001}", "composite format '{1001}': a number beyond 1000 in a placeholder at position 0"},
  };
  for (const auto& c : cases) {
    // The 2 is the number of arguments the pattern may use, matching the two values passed to
    // FormatComposite below, so both must give the same message.
    EXPECT_EQ(CheckComposite(c.pattern, 2), std::optional<std::string>(c.message)) << c.pattern;
    try {
      FormatComposite(Invariant(), c.pattern, 1, 2);
      ADD_FAILURE() << "expected a format error for " << c.pattern;
    } catch (const FormatError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
  // The number format inside a placeholder is checked too, and its message comes without the
  // composite prefix or a position.
  EXPECT_EQ(CheckComposite("{0:X1}", 1), std::optional<std::string>("number format 'X1' is not supported: expected "
                                                                    "N, F or D with up to two digits, or a pattern "
                                                                    "of 0 # . ,"));
  EXPECT_EQ(CheckComposite("{1}/{0:n0}", 2), std::nullopt);
  // The largest width accepted: the one digit is padded to 1000 characters, where 1001 is refused
  // in the table above.
  EXPECT_EQ(FormatComposite(Invariant(), "{0,1000}", 7).size(), 1000u);
}

TEST(FormatTimeLeft, WritesOnlyTheNonZeroPartsWithTheirTrailingBlanks) {
  struct Case {
    std::int64_t seconds;
    const char* expected;
  };
  // The blank belongs to the day, hour and minute parts, not to a gap between parts, so 3600 ends
  // in one. Zero and negative times give an empty text, and days are the largest unit, so 400 days
  // stay 400d.
  const Case cases[] = {
      {0, ""},
      {-5, ""},
      {9, "9s"},
      {59, "59s"},
      {60, "1m "},
      {3600, "1h "},
      {3605, "1h 5s"},
      {2 * 86400 + 3 * 60 + 10, "2d 3m 10s"},
      {86400 + 3600 + 60 + 1, "1d 1h 1m 1s"},
      {86400, "1d "},
      {400 * 86400 + 23 * 3600 + 59 * 60 + 59, "400d 23h 59m 59s"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatTimeLeft(c.seconds), c.expected) << c.seconds << " seconds";
}

TEST(FormatTimeLeft, AppendsToTheCallersBuffer) {
  std::string buffer = "left: ";
  AppendTimeLeft(buffer, 125);
  EXPECT_EQ(buffer, "left: 2m 5s");
}

TEST(NumberConvention, FallsBackToTheInvariantOneForPlainOrUnknownLocales) {
  for (const char* name : {"C", "POSIX", "C.UTF-8", "xx_NOWHERE.bogus"}) {
    // LC_ALL outranks LANG and the single LC_ variables, so the settings of the machine running
    // the test cannot choose the separators.
    Testing::ScopedEnvironment locale("LC_ALL", name);
    EXPECT_EQ(NumberConvention::FromUserLocale(), NumberConvention::Invariant()) << name;
  }
  EXPECT_EQ(NumberConvention::Invariant().groupSeparator, ",");
  EXPECT_EQ(NumberConvention::Invariant().decimalSeparator, ".");
}

TEST(NumberConvention, TakesTheSeparatorsOfAGivenLocale) {
  EXPECT_EQ(DotsAndCommas().groupSeparator, ".");
  EXPECT_EQ(DotsAndCommas().decimalSeparator, ",");
}

}  // namespace
}  // namespace Orvane::Engine::Text
