/*
 * Feeds a rolling income window with gains and elapsed time, then compares its sum and its rate.
 * Gains collect in the second under way and count only once that second closes; each closed second
 * drops out thirty seconds later. No scene is needed, as time comes only from Advance.
 */
#include "ui/widgets/IncomeRateWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace Orvane::UI::Widgets {
namespace {

constexpr std::int64_t TOP = std::numeric_limits<std::int64_t>::max();

// One step of play: gold gained, then game time passed.
struct Step {
  std::int64_t gain;
  float seconds;
};

TEST(IncomeRateWindow, CountsOnlyTheGainsOfTheLastThirtyClosedSecondsOverThirty) {
  const struct {
    const char* situation;
    std::vector<Step> steps;
    std::int64_t windowGain;
  } CASES[] = {
      {"nothing earned", {{0, 10.0f}}, 0},
      {"60 earned within the window", {{30, 1.0f}, {30, 1.0f}}, 60},
      {"spending does not count", {{30, 1.0f}, {-500, 1.0f}}, 30},
      {"the second under way is not counted yet", {{30, 1.0f}, {30, 0.5f}}, 30},
      {"a gain leaves thirty seconds after its second closed", {{90, 30.5f}, {10, 1.0f}}, 10},
      {"a gain stays for its thirty seconds", {{90, 30.0f}}, 90},
      {"a long pause empties the window", {{90, 0.5f}, {5, 1000.0f}}, 0},
      {"steady 2 a second for a minute", std::vector<Step>(60, Step{2, 1.0f}), 60},
      {"beyond 32 bits", {{3'000'000'000, 0.5f}, {3'000'000'000, 0.5f}}, 6'000'000'000},
      {"at the top of the range it stops there", {{TOP, 1.0f}, {TOP, 1.0f}, {5, 1.0f}}, TOP},
      {"and counts again once the window has passed", {{TOP, 1.0f}, {TOP, 1.0f}, {5, 30.0f}, {7, 1.0f}}, 7},
  };
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.situation);
    IncomeRateWindow window;
    for (const Step& step : c.steps) {
      // The gain goes in before the time passes, so it belongs to the second that was open when
      // the step began.
      window.AddGain(step.gain);
      window.Advance(step.seconds);
    }
    EXPECT_EQ(window.WindowGain(), c.windowGain);
    // The divisor stays 30 even for a young window: 60 gold after two seconds is 2 a second, not
    // 30.
    EXPECT_DOUBLE_EQ(window.PerSecond(), static_cast<double>(c.windowGain) / 30.0);
  }
}

TEST(IncomeRateWindow, FramesAddUpToSecondsWithoutDriftingTheWindow) {
  IncomeRateWindow window;
  // Its second closes at 1 s and leaves the window at 31 s. The checks below fall on half seconds,
  // so rounding in the summed frame times cannot move them across a boundary.
  window.AddGain(30);
  const auto frames = [&](int count) {
    for (int frame = 0; frame < count; ++frame) window.Advance(1.0f / 60.0f);
  };
  frames(30);
  EXPECT_EQ(window.WindowGain(), 0) << "0.5 s: its second is under way";
  frames(60);
  EXPECT_EQ(window.WindowGain(), 30) << "1.5 s";
  frames(29 * 60);
  EXPECT_EQ(window.WindowGain(), 30) << "30.5 s";
  frames(60);
  EXPECT_EQ(window.WindowGain(), 0) << "31.5 s";
}

}  // namespace
}  // namespace Orvane::UI::Widgets
