// Taps on a producing mine of the shipped level, where every tappable object under the finger
// hears a tap: the pile stands clear of the miners and the manager, so a tap on it collects it
// and opens nothing else; a tap on a miner in front of the mine collects the pile as well and
// opens his screen.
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

TEST(MineTapRuns, ATapOnThePileCollectsItAloneAndATapOnAMinerInFrontOfTheMineCollectsItAndOpensHisScreen) {
  ShaftRun run("levels/default");
  GameRun game = run.Run({"wait 0.2",
                          "tap @UiRoot/Canvas/Screens/PlayerConsentPopup/Body/AcceptButton",
                          "wait 0.3",
                          "tap @UiRoot/Canvas/SpawnButton",
                          "wait 1",
                          "drag @UiRoot/Worker[last] @" + CELL + " 1",
                          "wait 13",
                          "tap @" + CELL,
                          "wait 0.3",
                          "tap @" + CELL + "/Widget/TunnelStateView/BuyMineButton",
                          "wait 24",
                          "dump pile-before.json",
                          "tap @" + CELL + "/MiningState/PileOfGold",
                          "wait 0.05",
                          "dump pile-after.json",
                          "wait 8",
                          "dump miner-before.json",
                          "tap @UiRoot/Worker",
                          "wait 0.05",
                          "dump miner-after.json"});
  ASSERT_EQ(game.exitCode, 0) << game.output;

  struct Case {
    const char* tapped;
    std::vector<std::string> screens;
  };
  const std::vector<Case> cases{{"pile", {"GameScreen"}}, {"miner", {"GameScreen", "UnitScreen"}}};
  for (const Case& each : cases) {
    const std::string name = each.tapped;
    const Testing::Json before = run.Dump(name + "-before.json");
    const Testing::Json after = run.Dump(name + "-after.json");
    ASSERT_GT(Pile(before), 4) << name << ": the pile holds more than one tick brings";
    EXPECT_EQ(Screens(after), each.screens) << name;
    EXPECT_LT(Pile(after), Pile(before)) << name << ": the pile is collected";
    EXPECT_GE(Gold(after), Gold(before) + Pile(before)) << name;
  }
}

}  // namespace
}  // namespace Orvane::Testing
