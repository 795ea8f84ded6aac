#pragma once
// Easing kinds: how a tween's progress (0..1 of its duration) maps onto the share of the way
// from its start value to its end value. Level data store them as 32-bit integers and by name.
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/reflect/EnumTraits.h"

namespace Orvane::Engine {

enum class Ease : std::int32_t {
  Linear = 0,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr int EASE_COUNT = static_cast<int>(Ease::InOutBounce) + 1;

// The eased share for progress t. Exactly 0 for t <= 0 and exactly 1 for t >= 1, so a tween
// always starts and ends on its own values; in between Back and Elastic kinds overshoot 0..1.
// An Ease value outside the enumeration behaves as Linear.
float EaseValue(Ease ease, float t) noexcept;

// "OutBack" -> Ease::OutBack; the name as it is written in the enumeration.
std::string_view EaseName(Ease ease) noexcept;
std::optional<Ease> ParseEase(std::string_view name) noexcept;

}  // namespace Orvane::Engine

// Level data name easing kinds as they are written in the enumeration: `showEase: OutBack`.
template <>
struct Orvane::Engine::EnumTraits<Orvane::Engine::Ease> {
  using E = Orvane::Engine::Ease;
  static constexpr std::pair<E, std::string_view> VALUES[] = {
      {E::Linear, "Linear"},          {E::InSine, "InSine"},
      {E::OutSine, "OutSine"},        {E::InOutSine, "InOutSine"},
      {E::InQuad, "InQuad"},          {E::OutQuad, "OutQuad"},
      {E::InOutQuad, "InOutQuad"},    {E::InCubic, "InCubic"},
      {E::OutCubic, "OutCubic"},      {E::InOutCubic, "InOutCubic"},
      {E::InBack, "InBack"},          {E::OutBack, "OutBack"},
      {E::InOutBack, "InOutBack"},    {E::InElastic, "InElastic"},
      {E::OutElastic, "OutElastic"},  {E::InOutElastic, "InOutElastic"},
      {E::InBounce, "InBounce"},      {E::OutBounce, "OutBounce"},
      {E::InOutBounce, "InOutBounce"}};
};
