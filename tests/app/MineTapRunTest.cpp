// Taps on a producing mine of the shipped level, where the first miner stands in front of the
// pile: a tap on the pile collects it and opens no screen, even through the miner; a tap on a
// miner away from the pile opens his screen and leaves the pile alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/Json.h"
#include "ShaftRun.h"

namespace Orvane::Testing {
namespace {

const std::string CELL = "Level/Cells/Cell_0_4";

std::int64_t Pile(const Testing::Json& dump) { return Cell(dump, CELL).at("pile").get<std::int64_t>(); }
std::int64_t Gold(const Testing::Json& dump) { return dump.at("gold").get<std::int64_t>(); }

TEST(MineTapRuns, ATapOnThePileCollectsItThroughTheMinerAndATapOnAMinerAwayFromItOpensOnlyHisScreen) {
  ShaftRun run("levels/default");
  GameRun game = run.Run({
      "wait 0.2", "tap @UiRoot/Canvas/Screens/PlayerConsentPopup/Body/AcceptButton", "wait 0.3",
      "tap @UiRoot/Canvas/SpawnButton", "wait 1", "drag @UiRoot/Worker[last] @" + CELL + " 1", "wait 13",
      "tap @" + CELL, "wait 0.3", "tap @" + CELL + "/Widget/TunnelStateView/BuyMineButton", "wait 24",
      // The cell's middle: the pile's place, and the first miner's body in front of it.
      "dump centre-before.json", "tap @" + CELL, "wait 0.05", "dump centre-after.json",
      // A second miner, who stands right of the pile.
      "tap @UiRoot/Canvas/SpawnButton", "wait 1", "drag @UiRoot/Worker[last] @" + CELL + " 1", "wait 3",
      "dump first-before.json", "tap @UiRoot/Worker", "wait 0.05", "dump first-after.json", "wait 2",
      "dump second-before.json", "tap @UiRoot/Worker[last]", "wait 0.05", "dump second-after.json"});
  ASSERT_EQ(game.exitCode, 0) << game.output;

  struct Case {
    const char* tapped;
    bool collects;
  };
  const std::vector<Case> cases{{"centre", true}, {"first", true}, {"second", false}};
  for (const Case& each : cases) {
    const std::string name = each.tapped;
    const Testing::Json before = run.Dump(name + "-before.json");
    const Testing::Json after = run.Dump(name + "-after.json");
    ASSERT_EQ(Cell(before, CELL).at("workers").size(), name == "centre" ? 1u : 2u) << name;
    ASSERT_GT(Pile(before), 4) << name << ": the pile holds more than one tick brings";
    if (each.collects) {
      EXPECT_EQ(Screens(after), std::vector<std::string>{"GameScreen"}) << name << ": no miner's screen over the shaft";
      EXPECT_LT(Pile(after), Pile(before)) << name;
      EXPECT_GE(Gold(after), Gold(before) + Pile(before)) << name;
    } else {
      EXPECT_EQ(Screens(after), (std::vector<std::string>{"GameScreen", "UnitScreen"})) << name;
      EXPECT_GE(Pile(after), Pile(before)) << name << ": the pile stays";
      EXPECT_EQ(Gold(after), Gold(before)) << name;
    }
  }
}

}  // namespace
}  // namespace Orvane::Testing
