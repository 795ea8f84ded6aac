#pragma once
// The separators that numbers are written with. The game writes numbers with the player's own
// separators; where the environment names no usable locale it falls back to the invariant one,
// so a text never depends on a half-configured system.
#include <locale>
#include <string>

namespace Orvane::Engine::Text {

struct NumberConvention {
  // UTF-8 text, since some locales group with a (narrow) no-break space.
  std::string groupSeparator = ",";
  std::string decimalSeparator = ".";

  bool operator==(const NumberConvention&) const = default;

  // ',' between groups of three digits, '.' before the decimals.
  static NumberConvention Invariant();
  // The separators of `locale`'s numpunct facet; a missing (zero) separator takes the
  // invariant one.
  static NumberConvention FromLocale(const std::locale& locale);
  // The locale named by the environment (LC_ALL, LC_NUMERIC, LANG). C, POSIX, an unknown name
  // or a name the system cannot load give the invariant convention.
  static NumberConvention FromUserLocale();

  // The convention that formatting uses when it is given none: the user's, taken on first use.
  static const NumberConvention& Current();
  static void SetCurrent(NumberConvention convention);
};

}  // namespace Orvane::Engine::Text
