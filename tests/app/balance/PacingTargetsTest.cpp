/*
 * Loads small scenes that each carry a list of pacing targets and checks which lists the loader
 * accepts. A refused list must fail while the level loads, before anything is played, with a
 * message that tells the designer what was expected. Both tests go through one helper that turns
 * the load into its error text.
 */
#include "app/balance/PacingTargets.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/LevelFixture.h"

namespace Orvane::App::Balance {
namespace {

// Gives the message of the std::runtime_error that loading threw, or an empty text when the level
// loaded. An exception of another type is not caught and fails the test.
std::string LoadError(const std::string& targets) {
  Testing::LevelFixture level("tests/levels/balance");
  try {
    level.Load("- Targets: {components: {PacingTargets: {targets: " + targets + "}}}");
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "";
}

TEST(PacingTargets, TargetsThatNoRunCanMeetOrPlayAreRefusedAtLoadSayingWhatWasExpected) {
  struct Case {
    std::string targets;
    std::string expected;
  };
  // The expected texts are fragments, searched for inside the whole message. The last two cases
  // look for a name: the missing key, and one of the measures that would have been valid.
  const std::vector<Case> cases = {
      {"[{measure: FirstGoldSeconds, atLeast: 5, atMost: 1}]", "expected atMost at least atLeast"},
      {"[{measure: FirstGoldSeconds}]", "expected a bound: atLeast above 0 or atMost"},
      {"[{measure: AwayShare, atLeast: 0.5}]", "expected the minutes of greedy play to measure the away share from"},
      {"[{measure: AwayShare, atMinutes: [-10], atLeast: 0.5}]", "expected minutes from 0 to 1440"},
      {"[{measure: LongestWaitMinutes, withinMinutes: 0, atMost: 3}]", "expected minutes above 0 and at most 1440"},
      {"[{measure: ReturningBuysForDays, days: 90, atLeast: 7}]", "expected days above 0 and at most 60"},
      {"[{atMost: 30}]", "measure"},
      {"[{measure: FastestMine, atMost: 30}]", "FirstGoldSeconds"},
  };
  for (const Case& c : cases) {
    const std::string error = LoadError(c.targets);
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.targets << "\n" << error;
  }
}

TEST(PacingTargets, TargetsWithBoundsAndLengthsThatCanBePlayedLoad) {
  EXPECT_EQ(LoadError("[{measure: FirstGoldSeconds, atMost: 30}, {measure: EveryMineProducingMinutes, atLeast: 20, "
                      "atMost: 40}, {measure: AwayShare, atMinutes: [10, 20], atLeast: 0.5}, "
                      "{measure: ReturningBuysForDays, days: 7, atLeast: 7}]"),
            "");
}

}  // namespace
}  // namespace Orvane::App::Balance
