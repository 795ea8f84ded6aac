/*
 * Checks the easing curves and their names by walking the enum from zero to EASE_COUNT, which
 * needs the kinds to be numbered without gaps. Ends are compared exactly, points in between within
 * 1e-5, and each name must parse back to its own kind.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace Orvane::Engine {
namespace {

TEST(Ease, EveryKindStartsAtZeroAndEndsAtOneExactlyAndHoldsThereOutside) {
  for (int i = 0; i < EASE_COUNT; ++i) {
    const auto ease = static_cast<Ease>(i);
    SCOPED_TRACE(std::string(EaseName(ease)));
    EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f);
    EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f);
    EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f);
    EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f);
  }
}

struct EaseCase {
  Ease ease;
  float t;
  double expected;
};

TEST(Ease, FollowsTheClassicCurvesInBetween) {
  // The in-out quad, cubic and bounce kinds run the in curve at half height over the first half:
  // InOutQuad at 0.25 is InQuad(0.5) / 2 = 0.125. The back kind does not follow this: InOutBack at
  // 0.25 is -0.0996818, not half of -0.0876975.
  const EaseCase cases[] = {
      {Ease::Linear, 0.25f, 0.25},
      {Ease::InSine, 0.5f, 1.0 - 0.70710678},
      {Ease::OutSine, 0.5f, 0.70710678},
      {Ease::InOutSine, 0.5f, 0.5},
      {Ease::InQuad, 0.5f, 0.25},
      {Ease::OutQuad, 0.5f, 0.75},
      {Ease::InOutQuad, 0.25f, 0.125},
      {Ease::InOutQuad, 0.75f, 0.875},
      {Ease::InCubic, 0.5f, 0.125},
      {Ease::OutCubic, 0.5f, 0.875},
      {Ease::InOutCubic, 0.25f, 0.0625},
      {Ease::InOutCubic, 0.75f, 0.9375},
      {Ease::InBack, 0.5f, -0.0876975},
      {Ease::OutBack, 0.5f, 1.0876975},
      {Ease::InOutBack, 0.25f, -0.0996818},
      {Ease::InOutBack, 0.75f, 1.0996818},
      {Ease::InElastic, 0.5f, -0.015625},
      {Ease::OutElastic, 0.5f, 1.015625},
      {Ease::InOutElastic, 0.25f, 0.0119694},
      {Ease::InOutElastic, 0.75f, 1.0 - 0.0119694},
      {Ease::OutBounce, 0.5f, 0.765625},
      {Ease::InBounce, 0.5f, 0.234375},
      {Ease::InOutBounce, 0.25f, 0.1171875},
      {Ease::InOutBounce, 0.75f, 0.8828125},
  };
  for (const EaseCase& c : cases) {
    SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5);
  }
}

TEST(Ease, NamesReadBackAsTheirKindsAndUnknownNamesAreRefused) {
  for (int i = 0; i < EASE_COUNT; ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_EQ(ParseEase(EaseName(ease)), ease);
  }
  EXPECT_EQ(EaseName(Ease::OutBack), "OutBack");
  // Names are matched with their case, and no match gives nullopt rather than a default kind.
  EXPECT_EQ(ParseEase("outback"), std::nullopt);
  EXPECT_EQ(ParseEase(""), std::nullopt);
}

}  // namespace
}  // namespace Orvane::Engine
