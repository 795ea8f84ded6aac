/*
 * Builds number separators as UTF-8 text from a C++ locale and holds the convention in use.
 * FromUserLocale opens the locale the environment names, turns the plain C family away by its
 * numeric name and passes others to FromLocale, which reads the narrow and wide facets and lets
 * Separator choose between them. Current and SetCurrent work on the one object inside Stored, so a
 * reference obtained earlier from Current shows a later replacement.
 */
#include "engine/text/NumberConvention.h"

#include <stdexcept>
#include <string_view>

namespace Orvane::Engine::Text {
namespace {

// Expects a valid code point; Separator filters out the rest beforehand. The narrow no-break space
// 0x202F takes the three-byte branch and becomes E2 80 AF.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// A narrow facet can only hold one byte; a separator outside ASCII there is the first byte of
// a multi-byte character, so the wide facet is asked for the whole character instead.
std::string Separator(char narrow, wchar_t wide, bool haveWide, const std::string& fallback) {
  const auto byte = static_cast<unsigned char>(narrow);
  if (byte != 0 && byte < 0x80) return std::string(1, narrow);
  const auto code = static_cast<char32_t>(wide);
  // Surrogates and values above 0x10FFFF have no UTF-8 form, so they end at the fallback, as does
  // a zero narrow byte.
  if (byte >= 0x80 && haveWide && code != 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
    std::string text;
    AppendUtf8(text, code);
    return text;
  }
  return fallback;
}

// The numeric part of a locale name; a mixed locale is named "LC_CTYPE=...;LC_NUMERIC=...;...".
std::string_view NumericName(std::string_view name) {
  // "LC_CTYPE=de_DE;LC_NUMERIC=fr_FR" gives "fr_FR": with no ';' after the last entry, find
  // returns npos and substr keeps the whole rest.
  constexpr std::string_view KEY = "LC_NUMERIC=";
  const auto at = name.find(KEY);
  if (at == std::string_view::npos) return name;
  auto rest = name.substr(at + KEY.size());
  return rest.substr(0, rest.find(';'));
}

// "*" is what std::locale reports for a locale without a name; the "C." prefix covers names such
// as "C.UTF-8".
bool IsPlainC(std::string_view name) {
  return name.empty() || name == "C" || name == "POSIX" || name == "*" || name.starts_with("C.");
}

// The static is initialised on the first call, so even a SetCurrent that comes first reads the
// user's locale before overwriting it.
NumberConvention& Stored() {
  static NumberConvention convention = NumberConvention::FromUserLocale();
  return convention;
}

}  // namespace

NumberConvention NumberConvention::Invariant() { return NumberConvention{}; }

NumberConvention NumberConvention::FromLocale(const std::locale& locale) {
  const NumberConvention invariant = Invariant();
  const auto& narrow = std::use_facet<std::numpunct<char>>(locale);
  const bool haveWide = std::has_facet<std::numpunct<wchar_t>>(locale);
  wchar_t wideGroup = 0;
  wchar_t wideDecimal = 0;
  if (haveWide) {
    const auto& wide = std::use_facet<std::numpunct<wchar_t>>(locale);
    wideGroup = wide.thousands_sep();
    wideDecimal = wide.decimal_point();
  }
  NumberConvention convention;
  convention.groupSeparator = Separator(narrow.thousands_sep(), wideGroup, haveWide, invariant.groupSeparator);
  convention.decimalSeparator = Separator(narrow.decimal_point(), wideDecimal, haveWide, invariant.decimalSeparator);
  return convention;
}

NumberConvention NumberConvention::FromUserLocale() {
  try {
    // The constructor throws std::runtime_error when the named locale cannot be loaded, which the
    // handler below turns into the invariant convention.
    const std::locale user("");
    if (IsPlainC(NumericName(user.name()))) return Invariant();
    return FromLocale(user);
  } catch (const std::runtime_error&) {
    return Invariant();
  }
}

const NumberConvention& NumberConvention::Current() { return Stored(); }

void NumberConvention::SetCurrent(NumberConvention convention) { Stored() = std::move(convention); }

}  // namespace Orvane::Engine::Text
