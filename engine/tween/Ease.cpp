/*
 * Maps tween progress to an eased share with one closed formula per kind, and converts kinds to
 * and from their names. EaseValue settles both ends first, so the formulas only deal with progress
 * strictly between 0 and 1. The three bounce kinds all derive from OutBounce, and both name
 * functions index the same table by enumeration value.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Orvane::Engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float BACK = 1.70158f;
constexpr float BACK_IN_OUT = BACK * 1.525f;
constexpr float ELASTIC_PERIOD = 2.0f * PI / 3.0f;
constexpr float ELASTIC_IN_OUT_PERIOD = 2.0f * PI / 4.5f;

// Four parabolas of equal steepness. Since 7.5625 is 2.75 squared, each reaches 1 at its joints:
// at t = 1/2.75 the first gives 1, and the second gives 0.25 + 0.75. The added constants are the
// low points of the successive rebounds, so changing one number breaks the joints.
float OutBounce(float t) noexcept {
  constexpr float n1 = 7.5625f;
  constexpr float d1 = 2.75f;
  if (t < 1.0f / d1) return n1 * t * t;
  if (t < 2.0f / d1) {
    t -= 1.5f / d1;
    return n1 * t * t + 0.75f;
  }
  if (t < 2.5f / d1) {
    t -= 2.25f / d1;
    return n1 * t * t + 0.9375f;
  }
  t -= 2.625f / d1;
  return n1 * t * t + 0.984375f;
}

// The order must follow the enumeration, because positions are cast straight to Ease and back. A
// name left out at the end would compile and leave an empty entry.
constexpr std::array<std::string_view, EASE_COUNT> NAMES = {
    "Linear",     "InSine",       "OutSine",    "InOutSine", "InQuad",      "OutQuad",   "InOutQuad",
    "InCubic",    "OutCubic",     "InOutCubic", "InBack",    "OutBack",     "InOutBack", "InElastic",
    "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce",
};

}  // namespace

float EaseValue(Ease ease, float t) noexcept {
  // The formulas alone do not all hit the ends: InElastic at 0 would give about -0.0005.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * PI / 2.0f);
    case Ease::OutSine: return std::sin(t * PI / 2.0f);
    case Ease::InOutSine: return -(std::cos(PI * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad: {
      if (t < 0.5f) return 2.0f * t * t;
      // u falls from 1 to 0 over the second half, mirroring the first: t = 0.75 gives u = 0.5 and
      // a result of 0.875.
      const float u = -2.0f * t + 2.0f;
      return 1.0f - u * u / 2.0f;
    }
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      const float u = 1.0f - t;
      return 1.0f - u * u * u;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4.0f * t * t * t;
      const float u = -2.0f * t + 2.0f;
      return 1.0f - u * u * u / 2.0f;
    }
    // The subtracted square wins early on, pulling the value below 0: t = 0.5 gives about -0.088.
    case Ease::InBack: return (BACK + 1.0f) * t * t * t - BACK * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (BACK + 1.0f) * u * u * u + BACK * u * u;
    }
    case Ease::InOutBack: {
      if (t < 0.5f) {
        const float u = 2.0f * t;
        return u * u * ((BACK_IN_OUT + 1.0f) * u - BACK_IN_OUT) / 2.0f;
      }
      const float u = 2.0f * t - 2.0f;
      return (u * u * ((BACK_IN_OUT + 1.0f) * u + BACK_IN_OUT) + 2.0f) / 2.0f;
    }
    case Ease::InElastic: return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * ELASTIC_PERIOD);
    case Ease::OutElastic: return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * ELASTIC_PERIOD) + 1.0f;
    case Ease::InOutElastic: {
      // Both halves share this wave. It is -1 at t = 0.5, where each half's formula comes to 0.5,
      // so they join without a jump.
      const float wave = std::sin((20.0f * t - 11.125f) * ELASTIC_IN_OUT_PERIOD);
      if (t < 0.5f) return -(std::exp2(20.0f * t - 10.0f) * wave) / 2.0f;
      return std::exp2(-20.0f * t + 10.0f) * wave / 2.0f + 1.0f;
    }
    // Runs OutBounce backwards and upside down: t = 0.5 gives 1 - 0.765625 = 0.234375.
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      if (t < 0.5f) return (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f;
      return (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  return t;
}

std::string_view EaseName(Ease ease) noexcept {
  const auto index = static_cast<std::int32_t>(ease);
  // The underlying type is signed, so negatives must be caught before the cast to size_t.
  if (index < 0 || index >= EASE_COUNT) return "Linear";
  return NAMES[static_cast<std::size_t>(index)];
}

// The match is exact and case-sensitive; an unknown name gives nullopt, not Linear.
std::optional<Ease> ParseEase(std::string_view name) noexcept {
  for (std::size_t i = 0; i < NAMES.size(); ++i)
    if (NAMES[i] == name) return static_cast<Ease>(i);
  return std::nullopt;
}

}  // namespace Orvane::Engine
