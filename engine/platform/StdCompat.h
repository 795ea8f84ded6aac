#pragma once
// The few standard library pieces the browser build's library (libc++ 13) lacks: <coroutine> is
// still <experimental/coroutine> there, and std::from_chars reads no floating-point numbers. The
// native build takes the standard ones as they are; code that needs either includes this header.
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>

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
}  // namespace Detail

#if defined(__cpp_lib_to_chars)
inline std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}
inline std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return std::from_chars(first, last, value);
}
#else
inline std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return Detail::FromCharsByStrtod(first, last, value, [](const char* s, char** e) { return std::strtod(s, e); });
}
inline std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return Detail::FromCharsByStrtod(first, last, value, [](const char* s, char** e) { return std::strtof(s, e); });
}
#endif

}  // namespace Orvane::Compat
