#pragma once
// The few standard library pieces the browser build's library (libc++ 13) lacks: <coroutine> is
// still <experimental/coroutine> there, std::from_chars and std::to_chars handle no
// floating-point numbers, and std::bit_cast is missing. The native build takes the standard ones as they are; code that
// needs any of them includes this header.
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
// The compiler of that toolchain looks the coroutine machinery up in std::experimental; the
// game's code names it std::, as the standard does.
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif

namespace Orvane::Compat {

namespace Detail {
// std::from_chars's rules on top of strtod: no leading space or '+', no hexadecimal prefix (a
// "0x" reads as the number 0 followed by the rest), the value kept on a range error.
template <typename T, typename Convert>
std::from_chars_result FromCharsByStrtod(const char* first, const char* last, T& value, Convert convert) {
  const char* digits = first;
  if (digits != last && *digits == '-') ++digits;
  if (digits == last || *digits == ' ' || *digits == '+' || (*digits >= '\t' && *digits <= '\r'))
    return {first, std::errc::invalid_argument};
  std::string text(first, last);
  const std::size_t lead = static_cast<std::size_t>(digits - first);
  if (text.size() > lead + 1 && text[lead] == '0' && (text[lead + 1] == 'x' || text[lead + 1] == 'X'))
    text.resize(lead + 1);
  errno = 0;
  char* end = nullptr;
  const T parsed = convert(text.c_str(), &end);
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
  value = parsed;
  return {stop, std::errc()};
}

// The shortest "%.Ng" text that reads back as `value` (what std::to_chars writes, except that
// it may choose the exponent form where to_chars writes the plain one, e.g. "1e+08").
template <typename T>
std::to_chars_result ToCharsByPrintf(char* first, char* last, T value) {
  char text[64];
  int length = 0;
  for (int precision = 1; precision <= 17; ++precision) {
    length = std::snprintf(text, sizeof(text), "%.*g", precision, static_cast<double>(value));
    if (static_cast<T>(std::strtod(text, nullptr)) == value) break;
  }
  if (length < 0 || length > last - first) return {last, std::errc::value_too_large};
  std::memcpy(first, text, static_cast<std::size_t>(length));
  return {first + length, std::errc()};
}
}  // namespace Detail

template <typename To, typename From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) constexpr To BitCast(const From& value) noexcept {
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(value);
#else
  return __builtin_bit_cast(To, value);
#endif
}

template <typename T>
requires std::is_integral_v<T> std::to_chars_result ToChars(char* first, char* last, T value) {
  return std::to_chars(first, last, value);
}

#if defined(__cpp_lib_to_chars)
inline std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}
inline std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return std::from_chars(first, last, value);
}
inline std::to_chars_result ToChars(char* first, char* last, double value) { return std::to_chars(first, last, value); }
inline std::to_chars_result ToChars(char* first, char* last, float value) { return std::to_chars(first, last, value); }
#else
inline std::to_chars_result ToChars(char* first, char* last, double value) {
  return Detail::ToCharsByPrintf(first, last, value);
}
inline std::to_chars_result ToChars(char* first, char* last, float value) {
  return Detail::ToCharsByPrintf(first, last, value);
}
inline std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return Detail::FromCharsByStrtod(first, last, value, [](const char* s, char** e) { return std::strtod(s, e); });
}
inline std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return Detail::FromCharsByStrtod(first, last, value, [](const char* s, char** e) { return std::strtof(s, e); });
}
#endif

}  // namespace Orvane::Compat
