// The fresh start's pacing measures taken from a run's report: when a fresh start was first
// worth taking, and how the second run to every mine producing compares with the first.
#include "app/balance/PacingCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Orvane::App::Balance {
namespace {

// Fields not set here, such as the multiplier, keep the defaults of PacingTarget until a test
// fills them in.
PacingTarget Target(PacingMeasure measure, float atLeast, float atMost) {
  PacingTarget target;
  target.measure = measure;
  target.atLeast = atLeast;
  target.atMost = atMost;
  return target;
}

TEST(PacingCheck, AFreshStartIsWorthTakingFromTheFirstSecondItIsOfferedAtTheTargetsMultiplier) {
  StrategyReport greedy;
  greedy.seconds = 7200;
  // Each offer pairs the second it was made with its multiplier in hundredths. A target of 1.5
  // first finds 150 at second 2174, and 2174 / 60 gives 36.23 min.
  greedy.freshStartOffers = {{1736, 120}, {2000, 149}, {2174, 150}, {2600, 170}};
  const PacingTarget target = Target(PacingMeasure::FreshStartWorthMinutes, 30, 90);
  struct Case {
    float multiplier;
    std::string measured;
    bool met;
  };
  // The 1.2 case misses by coming too early, 28.93 being below 30. No offer reaches 200, so the
  // 2.0 case reports the length of the play instead, 7200 s or 120 minutes.
  const std::vector<Case> cases{{1.5f, "36.23 min", true},
                                {1.2f, "28.93 min", false},
                                {1.7f, "43.33 min", true},
                                {2.0f, "not in 120 minutes", false}};
  for (const Case& c : cases) {
    PacingTarget at = target;
    at.multiplier = c.multiplier;
    const std::vector<PacingResult> results = CheckPacing({at}, &greedy, nullptr);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].measured, c.measured) << c.multiplier;
    EXPECT_EQ(results[0].met, c.met) << c.multiplier;
    EXPECT_EQ(results[0].expected, "from 30 to 90 min");
  }
}

TEST(PacingCheck, TheSecondRunIsMeasuredAgainstTheFirstRunsTimeToEveryMineProducing) {
  const PacingTarget target = Target(PacingMeasure::SecondRunLastMineShare, 0, 0.5f);
  struct Case {
    const char* name;
    std::vector<LevelRun> runs;
    std::string measured;
    bool met;
  };
  // The last number of a run is its seconds to every mine producing, and -1 stands for never. The
  // share is second over first: 870 / 1740 = 0.5, which still meets a bound of 0.5, and 1767 /
  // 1736 = 1.018, which does not. A share that cannot be computed counts as missed and says why.
  const std::vector<Case> cases{
      {"half", {{0, 100, 1740}, {2174, 150, 870}}, "0.5", true},
      {"as long", {{0, 100, 1736}, {2174, 150, 1767}}, "1.018", false},
      {"no fresh start", {{0, 100, 1736}}, "no fresh start in 120 minutes", false},
      {"second run unfinished", {{0, 100, 1736}, {2174, 150, -1}}, "the second run did not open every mine", false},
  };
  for (const Case& c : cases) {
    StrategyReport greedy;
    greedy.seconds = 7200;
    greedy.runs = c.runs;
    const std::vector<PacingResult> results = CheckPacing({target}, &greedy, nullptr);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].measured, c.measured) << c.name;
    EXPECT_EQ(results[0].met, c.met) << c.name;
  }
}

}  // namespace
}  // namespace Orvane::App::Balance
