/*
 * Turns hex colour texts into float channels and float channels back into bytes. TryParse does the
 * reading and reports bad text as an empty optional; Parse wraps it and throws instead.
 */
#include "engine/base/Color.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Orvane::Engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Clamping comes first so the cast cannot wrap: 1.2 gives 255, and 0.5 gives 127.5, which rounds
// to 128.
std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::optional<Color> Color::TryParse(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  // Alpha starts at 255 so that the seven-character form, which never writes bytes[3], comes out
  // opaque.
  std::uint8_t bytes[4] = {0, 0, 0, 255};
  // i steps over digit pairs after the '#': in "#FF8000", i = 2 reads "80" into bytes[1] as 128.
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    const int high = HexDigit(text[i + 1]);
    const int low = HexDigit(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Color Color::Parse(std::string_view text) {
  if (auto color = TryParse(text)) return *color;
  throw std::invalid_argument("Colour '" + std::string(text) + "' is not of the form #RRGGBB or #RRGGBBAA");
}

Color Color::Lerp(const Color& from, const Color& to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

std::uint8_t Color::RedByte() const { return ToByte(r); }
std::uint8_t Color::GreenByte() const { return ToByte(g); }
std::uint8_t Color::BlueByte() const { return ToByte(b); }
std::uint8_t Color::AlphaByte() const { return ToByte(a); }

}  // namespace Orvane::Engine
