// The fresh start's arithmetic: the shares a run earns, the income they give, the income of a
// mine scaled without losing hundredths, and what a fresh start keeps.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "game/fresh_start/FreshStart.h"

namespace Orvane::Game::FreshStart {
namespace {

constexpr std::int64_t INT64_MAX_VALUE = std::numeric_limits<std::int64_t>::max();
constexpr std::int32_t INT32_MAX_VALUE = std::numeric_limits<std::int32_t>::max();

std::unique_ptr<FreshStart> Rule(float factor, float scale, std::int32_t percent) {
  auto freshStart = std::make_unique<FreshStart>();
  freshStart->settings = {factor, scale, percent};
  return freshStart;
}

TEST(FreshStartShares, AreTheFloorOfTheFactorTimesTheRootOfTheEarningsOverTheScale) {
  struct Case {
    float factor, scale;
    std::int64_t earned;
    std::int32_t expected;
  };
  const std::vector<Case> cases{
      {1, 2560, 0, 0},          {1, 2560, -5, 0},          // nothing earned, nothing owed
      {1, 2560, 2559, 0},                                  // just short of the first share
      {1, 2560, 2560, 1},       {1, 2560, 1'600'000, 25},  // 25 shares of 2 %: the ×1.5 of the default level
      {1, 2560, 1'599'999, 24},                            // rounded down, never up
      {0.5f, 100, 10'000, 5},   {3, 1, 16, 12},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Rule(c.factor, c.scale, 2)->SharesFor(c.earned), c.expected)
        << c.factor << " x sqrt(" << c.earned << " / " << c.scale << ")";
  // Beyond 32 bits of shares (sqrt(2^63) is about 3.04e9) the count stops at the limit.
  EXPECT_EQ(Rule(1, 1, 2)->SharesFor(INT64_MAX_VALUE), INT32_MAX_VALUE);
  EXPECT_EQ(Rule(1000, 0.001f, 2)->SharesFor(1'000'000'000'000'000'000), INT32_MAX_VALUE);
}

TEST(FreshStartIncome, IsAHundredPercentPlusTheSharePercentForEveryShare) {
  EXPECT_EQ(Rule(1, 1, 2)->IncomePercentWith(0), 100);
  EXPECT_EQ(Rule(1, 1, 2)->IncomePercentWith(25), 150);
  EXPECT_EQ(Rule(1, 1, 5)->IncomePercentWith(3), 115);
  EXPECT_EQ(Rule(1, 1, 1000)->IncomePercentWith(INT32_MAX_VALUE), 100 + std::int64_t{INT32_MAX_VALUE} * 1000);
}

TEST(FreshStartScaledIncome, CarriesTheHundredthsSoNothingIsLostOverTime) {
  struct Case {
    std::int64_t raw, percent;
    int ticks;
    std::int64_t expectedTotal;
  };
  const std::vector<Case> cases{
      {1, 100, 7, 7},     {1, 124, 100, 124},  // 1.24 a tick: 1, 1, 1, 1, 2, ... and 124 after 100
      {1, 102, 50, 51},   {3, 150, 2, 9},      // 4, 5
      {7, 102, 100, 714}, {0, 150, 10, 0},
  };
  for (const Case& c : cases) {
    std::int32_t remainder = 0;
    std::int64_t total = 0;
    for (int i = 0; i < c.ticks; ++i) {
      total += FreshStart::ScaleIncome(c.raw, c.percent, remainder);
      EXPECT_GE(remainder, 0);
      EXPECT_LT(remainder, 100);
    }
    EXPECT_EQ(total, c.expectedTotal) << c.raw << " at " << c.percent << " % over " << c.ticks << " ticks";
  }
  // A huge income at a huge multiplier stops at the 64-bit limit instead of wrapping.
  std::int32_t remainder = 0;
  EXPECT_EQ(FreshStart::ScaleIncome(INT64_MAX_VALUE / 2, 1'000'000, remainder), INT64_MAX_VALUE);
}

TEST(FreshStartProgressAfterAFreshStart, AddsTheRunsSharesKeepsTheLifetimeAndStartsTheRunAtZero) {
  const auto owned = Rule(1, 2560, 2);
  FreshStart& freshStart = *owned;
  freshStart.RestoreProgress({10, 5'000'000, 0});
  freshStart.RecordEarned(1'600'000);
  freshStart.RecordEarned(0);
  freshStart.RecordEarned(-40);  // never taken off
  EXPECT_EQ(freshStart.Progress(), (FreshStartProgress{10, 6'600'000, 1'600'000}));
  EXPECT_EQ(freshStart.ProgressAfterFreshStart(), (FreshStartProgress{35, 6'600'000, 0}));
  EXPECT_EQ(freshStart.IncomePercent(), 120);

  // The earnings stop at the limit; values a save could hold below zero count as zero.
  freshStart.RestoreProgress({-3, INT64_MAX_VALUE - 1, -7});
  freshStart.RecordEarned(1'000);
  EXPECT_EQ(freshStart.Progress(), (FreshStartProgress{0, INT64_MAX_VALUE, 1'000}));
}

TEST(FreshStartRequest, IsRefusedWhileTheFreshStartIsNotOffered) {
  // Not in a scene: there is no level, so no mine produces and nothing is offered.
  const auto owned = Rule(1, 2560, 2);
  FreshStart& freshStart = *owned;
  EXPECT_FALSE(freshStart.IsOffered());
  freshStart.Request();
  EXPECT_FALSE(freshStart.IsRequested());
}

}  // namespace
}  // namespace Orvane::Game::FreshStart
