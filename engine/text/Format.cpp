/*
 * Writes numbers, texts and durations. FormatNumber picks between plain, standard and custom
 * formats; the standard ones are rewritten as custom patterns, so both end in FormatPattern, which
 * parses the sections, rounds to the decimals of the chosen one and lays the digits over its
 * tokens. WalkComposite parses composite patterns for the writer and for CheckComposite alike, so
 * both accept the same syntax. A composite pattern that does not parse, or a missing argument,
 * throws FormatError, which CheckComposite turns into a message.
 */
#include "engine/text/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace Orvane::Engine::Text {
namespace {

// More decimals than any text shows; it also bounds the work a hostile pattern can ask for.
constexpr int MAX_DECIMALS = 40;
// A placeholder's index or width: beyond any label, and it bounds the text a pattern can ask for
// (a label a million blanks wide takes the text layout minutes and gigabytes).
constexpr std::size_t MAX_PLACEHOLDER_NUMBER = 1000;

// A number rounded to a fixed count of decimals, as digits.
struct Digits {
  // The sign of the value before rounding, so it can be set on digits that are all zero;
  // FormatPattern drops it then.
  bool negative = false;
  std::string integer;   // without leading zeros: "" for a zero integer part
  std::string fraction;  // exactly the requested count of digits

  bool IsZero() const {
    return integer.empty() && std::all_of(fraction.begin(), fraction.end(), [](char c) { return c == '0'; });
  }
};

Digits Round(const Number& value, int decimals) {
  Digits digits;
  digits.negative = value.IsNegative();
  // Whole numbers skip the floating-point path, which would lose digits beyond 2^53.
  if (value.IsInteger()) {
    if (value.IntegerMagnitude() != 0) digits.integer = fmt::format("{}", value.IntegerMagnitude());
    digits.fraction.assign(static_cast<std::size_t>(decimals), '0');
    return digits;
  }
  const std::string text = fmt::format("{:.{}f}", std::fabs(value.Real()), decimals);
  // With no decimals the text has no point; find then gives npos, the integer part is the whole
  // text and the fraction stays empty.
  const auto point = text.find('.');
  std::string_view integer = std::string_view(text).substr(0, point);
  while (!integer.empty() && integer.front() == '0') integer.remove_prefix(1);
  digits.integer = integer;
  if (point != std::string::npos) digits.fraction = text.substr(point + 1);
  return digits;
}

enum class TokenKind { Zero, Hash, Point, Comma, Literal };

// The text is a view into the pattern, so the pattern must outlive its tokens. The temporary
// patterns of FormatStandard do, since they live until FormatPattern has returned.
struct Token {
  TokenKind kind;
  std::string_view text;  // for literals
};

// The tokens of one section of a number pattern.
struct Section {
  std::vector<Token> tokens;
  int integerPlaceholders = 0;
  // Counted from the first 0 to the point, including any # between: "#,##0" gives 1 and "0##"
  // gives 3.
  int minimumIntegerDigits = 0;
  int maximumDecimals = 0;
  // Counted up to the last 0 after the point: "0.0#0#" gives 3, with a maximum of 4.
  int minimumDecimals = 0;
  bool grouping = false;
  bool hasPoint = false;
};

// Splits a pattern into its sections (at most three), honouring quotes and escapes.
std::vector<Section> ParsePattern(std::string_view pattern) {
  std::vector<Section> sections(1);
  std::size_t i = 0;
  while (i < pattern.size()) {
    // Taken anew on each pass, because emplace_back may move the sections.
    auto& tokens = sections.back().tokens;
    const char c = pattern[i];
    if (c == ';') {
      // A third ';' ends the parse, and whatever follows it is ignored.
      if (sections.size() == 3) break;
      sections.emplace_back();
      ++i;
    } else if (c == '\\') {
      // A backslash at the very end is dropped; the step of 2 then runs past the end and stops the
      // loop.
      if (i + 1 < pattern.size()) tokens.push_back({TokenKind::Literal, pattern.substr(i + 1, 1)});
      i += 2;
    } else if (c == '\'' || c == '"') {
      const auto end = pattern.find(c, i + 1);
      // A quote that is not closed takes the rest of the pattern as its literal.
      const auto stop = end == std::string_view::npos ? pattern.size() : end;
      tokens.push_back({TokenKind::Literal, pattern.substr(i + 1, stop - i - 1)});
      i = stop + 1;
    } else {
      const TokenKind kind = c == '0'   ? TokenKind::Zero
                             : c == '#' ? TokenKind::Hash
                             : c == '.' ? TokenKind::Point
                             : c == ',' ? TokenKind::Comma
                                        : TokenKind::Literal;
      // Literals are taken a byte at a time; the bytes of a longer UTF-8 character come out whole
      // because they are written back in order.
      tokens.push_back({kind, pattern.substr(i, 1)});
      ++i;
    }
  }
  for (auto& section : sections) {
    bool afterPoint = false;
    int firstZero = -1;
    for (auto& token : section.tokens) {
      if (token.kind == TokenKind::Point) {
        // Only the first point separates the decimals; later ones are dropped.
        if (afterPoint) token = {TokenKind::Literal, {}};
        afterPoint = true;
      } else if (token.kind == TokenKind::Comma) {
        // One comma anywhere before the point groups the whole integer part in threes; after the
        // point it has no effect.
        if (!afterPoint) section.grouping = true;
      } else if (token.kind == TokenKind::Zero || token.kind == TokenKind::Hash) {
        if (afterPoint) {
          ++section.maximumDecimals;
          if (token.kind == TokenKind::Zero) section.minimumDecimals = section.maximumDecimals;
        } else {
          if (token.kind == TokenKind::Zero && firstZero < 0) firstZero = section.integerPlaceholders;
          ++section.integerPlaceholders;
        }
      }
    }
    section.hasPoint = afterPoint;
    if (firstZero >= 0) section.minimumIntegerDigits = section.integerPlaceholders - firstZero;
    // Decimal placeholders beyond the limit stay in the tokens but write nothing, as AppendSection
    // stops at the end of the fraction.
    section.maximumDecimals = std::min(section.maximumDecimals, MAX_DECIMALS);
    section.minimumDecimals = std::min(section.minimumDecimals, MAX_DECIMALS);
  }
  return sections;
}

// Writes the digits in [from, to). Separators are placed by the distance to the end of all the
// digits, not of the slice, so a number split over several placeholders groups as one: in 1234567
// they follow the 1 and the 4.
void AppendIntegerDigits(std::string& out, const std::string& digits, std::size_t from, std::size_t to, bool grouping,
                         const NumberConvention& convention) {
  for (std::size_t i = from; i < to; ++i) {
    out += digits[i];
    const std::size_t placesLeft = digits.size() - 1 - i;
    if (grouping && placesLeft > 0 && placesLeft % 3 == 0) out += convention.groupSeparator;
  }
}

void AppendSection(std::string& out, const Section& section, const Digits& digits, bool minus,
                   const NumberConvention& convention) {
  std::string integer = digits.integer;
  if (static_cast<int>(integer.size()) < section.minimumIntegerDigits)
    integer.insert(0, static_cast<std::size_t>(section.minimumIntegerDigits) - integer.size(), '0');
  std::string_view fraction = digits.fraction;
  // Drops trailing zeros that only a # asked for: 2.50 under "0.0#" has the fraction "50" and a
  // minimum of 1, so "5" is left.
  while (static_cast<int>(fraction.size()) > section.minimumDecimals && fraction.back() == '0')
    fraction.remove_suffix(1);

  // The sign goes before the whole section, its leading literals included.
  if (minus) out += '-';
  const auto length = static_cast<std::ptrdiff_t>(integer.size());
  const std::ptrdiff_t placeholders = section.integerPlaceholders;
  std::ptrdiff_t integerIndex = 0;
  std::size_t decimalIndex = 0;
  bool afterPoint = false;
  for (const auto& token : section.tokens) {
    switch (token.kind) {
      case TokenKind::Zero:
      case TokenKind::Hash:
        if (afterPoint) {
          if (decimalIndex < fraction.size()) out += fraction[decimalIndex];
          ++decimalIndex;
        } else {
          // Placeholders take digits from the right; the first one takes every digit that
          // has no placeholder of its own.
          const std::ptrdiff_t digit = length - placeholders + integerIndex;
          // In "#,##0" with 12345, five digits meet four placeholders: the first has digit 1 and
          // writes "12,", and the others write 3, 4 and 5. With 7 the first three have a negative
          // digit and write nothing.
          const std::ptrdiff_t from = integerIndex == 0 ? 0 : digit;
          if (digit >= 0)
            AppendIntegerDigits(out, integer, static_cast<std::size_t>(std::max<std::ptrdiff_t>(from, 0)),
                                static_cast<std::size_t>(digit) + 1, section.grouping, convention);
          ++integerIndex;
        }
        break;
      case TokenKind::Point:
        // Without a placeholder before the point, nothing has written the integer part yet: 12.5
        // under ".00" gives "12.50".
        if (placeholders == 0) AppendIntegerDigits(out, integer, 0, integer.size(), section.grouping, convention);
        // A fraction trimmed to nothing takes its separator with it, so 3 under "0.##" is "3".
        if (!fraction.empty()) out += convention.decimalSeparator;
        afterPoint = true;
        break;
      case TokenKind::Comma: break;
      case TokenKind::Literal: out += token.text; break;
    }
  }
}

// The sections serve positive, negative and zero values in that order. With fewer of them, the
// first also writes zeros, and negatives with a minus.
std::string FormatPattern(const Number& value, std::string_view pattern, const NumberConvention& convention) {
  const auto sections = ParsePattern(pattern);
  std::string out;
  const bool negative = value.IsNegative();
  const bool exactZero = value.IsInteger() ? value.IntegerMagnitude() == 0 : value.Real() == 0;
  if (sections.size() == 3 && exactZero) {
    AppendSection(out, sections[2], Round(value, sections[2].maximumDecimals), false, convention);
    return out;
  }
  // A negative section brings its own sign: -5 under "0;(0)" is "(5)". An empty one is passed
  // over, so "0;;zero" writes "-5".
  const bool useNegative = negative && sections.size() >= 2 && !sections[1].tokens.empty();
  const Section& section = sections[useNegative ? 1 : 0];
  const Digits digits = Round(value, section.maximumDecimals);
  // A value may become zero only by rounding. It is then written as a zero without a minus, so
  // -0.004 under "0.00" gives "0.00".
  if (digits.IsZero()) {
    const Section& zero = sections.size() == 3 ? sections[2] : sections[0];
    // Zero is rounded afresh because this section may have another count of decimals than the one
    // that digits was made for.
    AppendSection(out, zero, Round(Number(0), zero.maximumDecimals), false, convention);
  } else {
    AppendSection(out, section, digits, negative && !useNegative, convention);
  }
  return out;
}

// "N2", "f0", "D5": a letter and at most two digits, as the standard formats are written.
bool IsStandardFormat(std::string_view format) {
  // A single letter counts as a standard format, so one other than N, F or D is refused by
  // FormatStandard, not written as a literal.
  if (format.empty() || format.size() > 3) return false;
  const char letter = format[0];
  if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return false;
  return std::all_of(format.begin() + 1, format.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string FormatStandard(const Number& value, std::string_view format, const NumberConvention& convention) {
  // Clearing this bit makes an ASCII letter upper case; IsStandardFormat must have accepted the
  // format first.
  const char letter = static_cast<char>(format[0] & ~0x20);
  const bool givenCount = format.size() > 1;
  // One or two digits are certain here, so stoi can neither fail nor overflow.
  const int count = givenCount ? std::stoi(std::string(format.substr(1))) : 2;
  const std::string decimals = count > 0 ? "." + std::string(static_cast<std::size_t>(count), '0') : "";
  switch (letter) {
    // N2 becomes "#,0.00", which writes 1234.5 as "1,234.50" in a convention with those
    // separators.
    case 'N': return FormatPattern(value, "#,0" + decimals, convention);
    case 'F': return FormatPattern(value, "0" + decimals, convention);
    case 'D':
      if (!value.IsInteger())
        throw FormatError(fmt::format("number format '{}' takes whole numbers only, not {}", format, value.Real()));
      // The count is the least number of digits, and at least 1: 42 under D5 is "00042".
      return FormatPattern(value, std::string(static_cast<std::size_t>(std::max(givenCount ? count : 1, 1)), '0'),
                           convention);
    default:
      throw FormatError(fmt::format(
          "number format '{}' is not supported: expected N, F or D with up to two digits, or a pattern of 0 # . ,",
          format));
  }
}

std::string FormatPlain(const Number& value, const NumberConvention& convention) {
  if (value.IsInteger()) return fmt::format("{}{}", value.IsNegative() ? "-" : "", value.IntegerMagnitude());
  // Catches negative zero too, which would otherwise come out with a minus.
  if (value.Real() == 0) return "0";
  std::string text = fmt::format("{}", value.Real());
  const auto point = text.find('.');
  // The text may have no point, as when a large real is written with an exponent.
  if (point != std::string::npos) text.replace(point, 1, convention.decimalSeparator);
  return text;
}

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

// One placeholder of a composite pattern.
struct Placeholder {
  std::size_t index = 0;
  // Above 0 pads on the left, below 0 on the right, and 0 leaves the text as it is.
  int width = 0;
  std::string_view format;
};

// Walks a composite pattern, handing literal runs and placeholders to the two callbacks.
template <class OnLiteral, class OnPlaceholder>
void WalkComposite(std::string_view pattern, OnLiteral onLiteral, OnPlaceholder onPlaceholder) {
  // Throws on every call, so the code after a failed check can rely on what was checked.
  auto fail = [&](std::size_t at, std::string_view what) {
    throw FormatError(fmt::format("composite format '{}': {} at position {}", pattern, what, at));
  };
  auto readNumber = [&](std::size_t& i, std::size_t start) {
    std::size_t number = 0;
    const std::size_t first = i;
    while (i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9') {
      number = number * 10 + static_cast<std::size_t>(pattern[i] - '0');
      // Tested after each digit, so a long run of digits is refused before the number can
      // overflow.
      if (number > MAX_PLACEHOLDER_NUMBER)
        fail(start, fmt::format("a number beyond {} in a placeholder", MAX_PLACEHOLDER_NUMBER));
      ++i;
    }
    if (i == first) fail(start, "a placeholder without its number");
    return number;
  };
  std::size_t i = 0;
  std::size_t literalStart = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c != '{' && c != '}') {
      ++i;
      continue;
    }
    // Hands over the plain text gathered so far before the brace is looked at, which keeps the
    // output in order.
    onLiteral(pattern.substr(literalStart, i - literalStart));
    // A doubled brace stands for one: the first is handed on as a literal and both are skipped.
    if (i + 1 < pattern.size() && pattern[i + 1] == c) {
      onLiteral(pattern.substr(i, 1));
      i += 2;
      literalStart = i;
      continue;
    }
    if (c == '}') fail(i, "a '}' without its '{' (write '}}' for a brace)");
    const std::size_t start = i;
    ++i;
    Placeholder placeholder;
    // From "{0,-6:N1}" come index 0, width -6 and format "N1". Blanks between the parts are not
    // skipped, so "{0, 6}" fails in readNumber.
    placeholder.index = readNumber(i, start);
    if (i < pattern.size() && pattern[i] == ',') {
      ++i;
      const bool left = i < pattern.size() && pattern[i] == '-';
      if (left) ++i;
      const auto width = static_cast<int>(readNumber(i, start));
      placeholder.width = left ? -width : width;
    }
    if (i < pattern.size() && pattern[i] == ':') {
      // A format runs to the next brace, so it cannot hold one itself, not even in quotes.
      const auto end = pattern.find_first_of("{}", i + 1);
      if (end == std::string_view::npos || pattern[end] == '{') fail(start, "a placeholder that is not closed");
      placeholder.format = pattern.substr(i + 1, end - i - 1);
      i = end;
    }
    if (i >= pattern.size() || pattern[i] != '}') fail(start, "a placeholder that is not closed");
    ++i;
    onPlaceholder(placeholder, start);
    literalStart = i;
  }
  onLiteral(pattern.substr(literalStart));
}

[[noreturn]] void ThrowMissingArgument(std::string_view pattern, const Placeholder& placeholder, std::size_t at,
                                       std::size_t given) {
  throw FormatError(fmt::format("composite format '{}': placeholder {{{}}} at position {} has no argument (given {})",
                                pattern, placeholder.index, at, given));
}

void AppendAligned(std::string& out, std::string_view text, int width) {
  // Counts characters, not bytes, by leaving out UTF-8 continuation bytes (10xxxxxx): a two-byte
  // letter counts once.
  const auto characters = static_cast<int>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
  // A text longer than the width is kept whole, with no padding.
  const int padding = std::max(std::abs(width) - characters, 0);
  if (width > 0) out.append(static_cast<std::size_t>(padding), ' ');
  out += text;
  if (width < 0) out.append(static_cast<std::size_t>(padding), ' ');
}

}  // namespace

std::string FormatNumber(Number value, std::string_view format, const NumberConvention& convention) {
  // Infinities and NaN have no digits for Round to split, so they leave before any format is
  // looked at.
  if (!value.IsInteger() && !std::isfinite(value.Real())) return NonFinite(value.Real());
  if (format.empty()) return FormatPlain(value, convention);
  if (IsStandardFormat(format)) return FormatStandard(value, format, convention);
  return FormatPattern(value, format, convention);
}

std::string FormatCompositeArguments(const NumberConvention& convention, std::string_view pattern,
                                     std::span<const FormatArgument> arguments) {
  std::string out;
  FormatCompositeArgumentsInto(out, convention, pattern, arguments);
  return out;
}

void FormatCompositeArgumentsInto(std::string& out, const NumberConvention& convention, std::string_view pattern,
                                  std::span<const FormatArgument> arguments) {
  // Clearing lets a caller reuse one string's storage. No text argument may be a view into out,
  // since it is overwritten here. If a placeholder throws, out holds what was written before it.
  out.clear();
  WalkComposite(
      pattern, [&](std::string_view literal) { out += literal; },
      [&](const Placeholder& placeholder, std::size_t at) {
        if (placeholder.index >= arguments.size()) ThrowMissingArgument(pattern, placeholder, at, arguments.size());
        const auto& value = arguments[placeholder.index].Value();
        // A text takes only the width; its placeholder's format is not used.
        if (const auto* text = std::get_if<std::string_view>(&value)) {
          AppendAligned(out, *text, placeholder.width);
        } else {
          AppendAligned(out, FormatNumber(std::get<Number>(value), placeholder.format, convention), placeholder.width);
        }
      });
}

// Walks the pattern as the writer does but discards the output, and returns the first error's
// message, or nothing when there is none.
std::optional<std::string> CheckComposite(std::string_view pattern, std::size_t argumentCount) {
  try {
    WalkComposite(
        pattern, [](std::string_view) {},
        [&](const Placeholder& placeholder, std::size_t at) {
          if (placeholder.index >= argumentCount) ThrowMissingArgument(pattern, placeholder, at, argumentCount);
          // Writing a negative real and a zero passes through every section of a pattern.
          if (!placeholder.format.empty()) {
            (void)FormatNumber(Number(-1.5), placeholder.format, {});
            (void)FormatNumber(Number(0), placeholder.format, {});
          }
        });
  } catch (const FormatError& error) {
    return error.what();
  }
  return std::nullopt;
}

void AppendTimeLeft(std::string& out, std::int64_t seconds) {
  if (seconds <= 0) return;
  // Days take all that is left, while the smaller units wrap at 24 and 60. Units at zero are left
  // out: 86405 seconds is "1d 5s".
  const std::int64_t days = seconds / 86400;
  const std::int64_t hours = seconds / 3600 % 24;
  const std::int64_t minutes = seconds / 60 % 60;
  const std::int64_t rest = seconds % 60;
  // Each call gets a copy of this iterator, but every copy appends to out, so the pieces follow
  // one another.
  auto sink = std::back_inserter(out);
  if (days > 0) fmt::format_to(sink, "{}d ", days);
  if (hours > 0) fmt::format_to(sink, "{}h ", hours);
  if (minutes > 0) fmt::format_to(sink, "{}m ", minutes);
  if (rest > 0) fmt::format_to(sink, "{}s", rest);
}

std::string FormatTimeLeft(std::int64_t seconds) {
  std::string out;
  AppendTimeLeft(out, seconds);
  return out;
}

}  // namespace Orvane::Engine::Text
