#pragma once
// Number and text formats as the game's texts are written in level data and code:
//
// Number formats (the text after ':' in a placeholder, or FormatNumber's `format`):
//   ""        integers as plain digits, reals as the shortest text that reads back the same
//   "N<k>"    digits grouped in thousands, k decimals (default 2): "n0" writes 12,345
//   "F<k>"    k decimals (default 2), no grouping
//   "D<k>"    integers only, at least k digits
//   patterns  '0' a digit always written, '#' a digit written only when it counts, '.' the
//             decimal separator (written only when decimals follow), ',' among the integer
//             placeholders turns on grouping, '\x' and '...' / "..." literal text, anything
//             else is written as it stands. Up to three sections split by ';': for zero and
//             positive values; for negative values (written without their minus sign); for
//             zero. A negative value that rounds to zero in its section is written by the
//             first section (as zero), so "+0.##;-#.##" gives "+0" for -0.001 and "-.5" for -0.5.
// Rounding to the written decimals is to the nearest, ties to even, on the exact value of the
// number (a float's value is exact in a double). A value that rounds to zero carries no minus
// sign. Separators come from a NumberConvention, the current one unless one is given.
//
// Composite formats: "{index[,width][:format]}" placeholders, "{{" and "}}" for braces. A
// positive width right-aligns, a negative one left-aligns, with blanks; index and width are at
// most 1000. A malformed pattern, an index without an argument or an unknown number format
// throws FormatError naming the pattern.
#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/text/NumberConvention.h"

namespace Orvane::Engine::Text {

class FormatError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// A number as it was given: integers stay exact over the whole 64-bit range.
class Number {
 public:
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) Number(T value)
      : isInteger(true), negative(value < 0), magnitude(Magnitude(value)) {}
  template <std::floating_point T>
  Number(T value) : isInteger(false), real(static_cast<double>(value)) {}

  bool IsInteger() const { return isInteger; }
  bool IsNegative() const { return isInteger ? negative : real < 0; }
  std::uint64_t IntegerMagnitude() const { return magnitude; }
  double Real() const { return real; }

 private:
  template <class T>
  static std::uint64_t Magnitude(T value) {
    if constexpr (std::is_signed_v<T>) {
      const auto wide = static_cast<std::int64_t>(value);
      return wide < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(wide) : static_cast<std::uint64_t>(wide);
    } else {
      return static_cast<std::uint64_t>(value);
    }
  }

  bool isInteger = false;
  bool negative = false;
  std::uint64_t magnitude = 0;
  double real = 0;
};

// One argument of a composite format: a number or a text (a text ignores any number format).
// A text argument refers to the caller's characters, which must live until formatting returns.
class FormatArgument {
 public:
  template <class T>
  requires std::constructible_from<Number, T> FormatArgument(T value) : value(Number(value)) {}
  FormatArgument(std::string_view text) : value(text) {}
  FormatArgument(const char* text) : value(std::string_view(text)) {}
  FormatArgument(const std::string& text) : value(std::string_view(text)) {}

  const std::variant<Number, std::string_view>& Value() const { return value; }

 private:
  std::variant<Number, std::string_view> value;
};

std::string FormatNumber(Number value, std::string_view format,
                         const NumberConvention& convention = NumberConvention::Current());

std::string FormatCompositeArguments(const NumberConvention& convention, std::string_view pattern,
                                     std::span<const FormatArgument> arguments);
// The same written over `out`, whose storage is kept: a text rewritten often reuses it.
void FormatCompositeArgumentsInto(std::string& out, const NumberConvention& convention, std::string_view pattern,
                                  std::span<const FormatArgument> arguments);

template <class... Args>
std::string FormatComposite(const NumberConvention& convention, std::string_view pattern, const Args&... args) {
  const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
  return FormatCompositeArguments(convention, pattern, arguments);
}

template <class... Args>
std::string FormatComposite(std::string_view pattern, const Args&... args) {
  return FormatComposite(NumberConvention::Current(), pattern, args...);
}

template <class... Args>
void FormatCompositeInto(std::string& out, std::string_view pattern, const Args&... args) {
  const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
  FormatCompositeArgumentsInto(out, NumberConvention::Current(), pattern, arguments);
}

// Why `pattern` cannot be formatted with `argumentCount` arguments, or nothing when it can;
// for checking level data when it is loaded rather than when the text is first shown.
std::optional<std::string> CheckComposite(std::string_view pattern, std::size_t argumentCount);

// The time left of a build timer: days, hours (0-23), minutes (0-59) and seconds (0-59), each
// written only when above 0, as "2d 3m 10s"; every part but the seconds ends with a blank, so
// exactly one hour is "1h " and no time left (or a negative time) is "". Appends to `out` so
// that a caller writing it every frame can keep one buffer.
void AppendTimeLeft(std::string& out, std::int64_t seconds);
std::string FormatTimeLeft(std::int64_t seconds);

}  // namespace Orvane::Engine::Text
