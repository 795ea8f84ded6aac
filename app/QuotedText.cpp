/*
 * Replaces control bytes by two-digit hex escapes, so a tab becomes \x09.
 */
#include "app/QuotedText.h"

#include <fmt/format.h>

namespace Orvane::App {

std::string QuotedText(std::string_view text) { return "'" + EscapedText(text) + "'"; }

std::string EscapedText(std::string_view text) {
  std::string quoted;
  for (char c : text) {
    // Unsigned, so UTF-8 bytes from 0x80 up cannot turn negative, pass the < 0x20 test and be
    // escaped.
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      quoted += fmt::format("\\x{:02X}", byte);
    } else {
      quoted += c;
    }
  }
  return quoted;
}

}  // namespace Orvane::App
