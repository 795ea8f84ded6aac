#pragma once
// An RGBA colour with float channels in 0..1. Parsed from the "#RRGGBB" / "#RRGGBBAA" texts that
// level data and text mark-up use.
#include <cstdint>
#include <optional>
#include <string_view>

namespace Orvane::Engine {

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

  // "#RRGGBB" (opaque) or "#RRGGBBAA", hex digits of either case. Throws std::invalid_argument
  // naming the text when it is neither.
  static Color Parse(std::string_view text);
  static std::optional<Color> TryParse(std::string_view text);
  // From 8-bit channels.
  static constexpr Color FromBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
  }
  // Channel-wise a + (b - a) * t, with t clamped to 0..1.
  static Color Lerp(const Color& from, const Color& to, float t);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // The same colour with its alpha multiplied (group alpha, fades).
  constexpr Color MultipliedAlpha(float factor) const { return {r, g, b, a * factor}; }

  // Channels as 0..255 bytes, clamped and rounded.
  std::uint8_t RedByte() const;
  std::uint8_t GreenByte() const;
  std::uint8_t BlueByte() const;
  std::uint8_t AlphaByte() const;

  bool operator==(const Color&) const = default;

  static const Color WHITE;
  static const Color BLACK;
  static const Color CLEAR;
};

inline constexpr Color Color::WHITE{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::BLACK{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::CLEAR{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace Orvane::Engine
