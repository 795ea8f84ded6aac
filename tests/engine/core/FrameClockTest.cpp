#include <gtest/gtest.h>

#include "engine/core/FrameClock.h"

namespace Orvane::Engine {
namespace {

TEST(FrameClock, PassesOrdinaryFramesThroughAndClampsAStallToATenthOfASecond) {
  FrameClock clock;
  EXPECT_DOUBLE_EQ(clock.Advance(0.016), 0.016);
  EXPECT_DOUBLE_EQ(clock.Advance(2.5), FrameClock::MAX_FRAME_SECONDS);
  EXPECT_DOUBLE_EQ(clock.RealDeltaSeconds(), 2.5);
  EXPECT_DOUBLE_EQ(clock.TotalSeconds(), 0.116);
  EXPECT_EQ(clock.FrameCount(), 2u);
}

TEST(FrameClock, FixedStepIgnoresTheRealFrameTime) {
  FrameClock clock(true);
  EXPECT_DOUBLE_EQ(clock.Advance(0.5), 1.0 / 60.0);
  EXPECT_DOUBLE_EQ(clock.Tick(), 1.0 / 60.0);
  EXPECT_DOUBLE_EQ(clock.TotalSeconds(), 2.0 / 60.0);
}

}  // namespace
}  // namespace Orvane::Engine
