/*
 * Checks how an AnimationCurve is evaluated between, on and outside its keys. Keys may arrive in
 * any order and are kept sorted by time, and each pair of neighbours spans a cubic Hermite piece
 * shaped by their tangents.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/animation/AnimationCurve.h"

namespace Orvane::Engine {
namespace {

struct CurvePoint {
  float time;
  float expected;
};

TEST(AnimationCurve, FollowsTheHermiteSplineOfItsTangentsAndHoldsItsEndsOutside) {
  // From (0, 0) leaving with slope 1 to (2, 4) arriving flat.
  const AnimationCurve curve{{0.0f, 0.0f, 0.0f, 1.0f}, {2.0f, 4.0f, 0.0f, 0.0f}};
  // s = t / 2; value = h10(s)·2·1 + h01(s)·4 with h10 = s³ − 2s² + s, h01 = −2s³ + 3s².
  const CurvePoint points[] = {
      {-1.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.90625f}, {1.0f, 2.25f}, {1.5f, 3.46875f}, {2.0f, 4.0f}, {7.0f, 4.0f},
  };
  for (const CurvePoint& p : points) EXPECT_FLOAT_EQ(curve.Evaluate(p.time), p.expected) << "at " << p.time;
}

TEST(AnimationCurve, UsesTheSpanAroundTheArgumentWhateverOrderTheKeysCameIn) {
  const AnimationCurve curve{{3.0f, 0.0f, -5.0f, -5.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 10.0f, 0.0f, 0.0f}};
  ASSERT_EQ(curve.KeyCount(), 3u);
  EXPECT_EQ(curve.Keys()[0].time, 0.0f);
  EXPECT_EQ(curve.Keys()[2].time, 3.0f);
  // Halfway between 0 and 10 with flat tangents on both sides, so the result is the plain middle.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5.0f);
  // Span [1, 3]: h00·10 + h11·2·(−5) at s = 0.5 gives 5 + 1.25.
  EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 6.25f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 10.0f);
}

TEST(AnimationCurve, OneKeyIsAConstantAndNoKeyIsZero) {
  EXPECT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
  // The tangents of 3 must have no effect, as there is no second key to form a span.
  const AnimationCurve single{{2.0f, 7.5f, 3.0f, 3.0f}};
  EXPECT_EQ(single.Evaluate(-10.0f), 7.5f);
  EXPECT_EQ(single.Evaluate(2.0f), 7.5f);
  EXPECT_EQ(single.Evaluate(10.0f), 7.5f);
  EXPECT_EQ(AnimationCurve::Constant(4.0f).Evaluate(100.0f), 4.0f);
}

TEST(AnimationCurve, ALinearCurveIsAStraightLineAndAnInfiniteTangentHoldsAStep) {
  const AnimationCurve line = AnimationCurve::Linear(0.0f, 100.0f, 4.0f, 500.0f);
  // The slope is (500 - 100) / 4 = 100 per unit of time, so time 1 gives 200 and time 2.5 gives
  // 350.
  EXPECT_FLOAT_EQ(line.Evaluate(1.0f), 200.0f);
  EXPECT_FLOAT_EQ(line.Evaluate(2.5f), 350.0f);

  AnimationCurve steps;
  // The infinite outgoing tangent holds the value 2 until the next key at time 2 takes over.
  steps.AddKey({1.0f, 2.0f, 0.0f, std::numeric_limits<float>::infinity()});
  steps.AddKey({0.0f, 1.0f, 0.0f, 0.0f});
  steps.AddKey({2.0f, 3.0f, 0.0f, 0.0f});
  EXPECT_EQ(steps.Evaluate(1.5f), 2.0f);
  EXPECT_EQ(steps.Evaluate(2.0f), 3.0f);
  // NaN falls in no span, and the result is the value of the earliest key.
  EXPECT_EQ(steps.Evaluate(std::numeric_limits<float>::quiet_NaN()), 1.0f);
}

}  // namespace
}  // namespace Orvane::Engine
