// The first-run guide on the shipped level, followed as a new player follows it: each dump on
// the way shows the hint of the step the game is at, and the road is shown once.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/Json.h"
#include "ShaftRun.h"

namespace Orvane::Testing {
namespace {

const std::string CELL = "Level/Cells/Cell_0_4";
const std::string SPAWN_BUTTON = "UiRoot/Canvas/SpawnButton";

// The hint of a dump as (text, target), with "" for a null target and ("", "") for no hint.
std::pair<std::string, std::string> Hint(const Testing::Json& dump) {
  const Testing::Json& hint = dump.at("hint");
  if (hint.is_null()) return {"", ""};
  return {hint.at("text").get<std::string>(), hint.at("target").is_null() ? "" : hint.at("target").get<std::string>()};
}

bool SettingsHold(const std::string& settingsFile, const std::string& line) {
  std::ifstream in(settingsFile);
  std::string each;
  while (std::getline(in, each))
    if (each == line) return true;
  return false;
}

TEST(FirstRunGuideRuns, ThePlayerIsWalkedFromHiringToTheFirstCollectedPileOnceAndThenShownNextGoalsWhenIdle) {
  ShaftRun run("levels/default");
  GameRun first = run.Run({
      "wait 0.2", "tap @UiRoot/Canvas/Screens/PlayerConsentPopup/Body/AcceptButton", "wait 0.3", "dump hire.json",
      "tap @" + SPAWN_BUTTON, "wait 1", "dump drag.json",
      "drag @UiRoot/Worker[last] @" + CELL + " 1", "wait 1", "dump dig.json",
      "wait 12", "dump tap.json",
      "tap @" + CELL, "wait 0.3", "dump buy.json",
      "tap @" + CELL + "/Widget/TunnelStateView/BuyMineButton", "wait 0.3", "dump build.json",
      "wait 12", "dump collect.json",
      "tap @" + CELL, "wait 0.3", "dump done.json"});
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const std::vector<std::pair<std::string, std::pair<std::string, std::string>>> road{
      {"hire.json", {"Hire a miner", SPAWN_BUTTON}},
      {"drag.json", {"Drag your miner onto the glowing cell", CELL}},
      {"dig.json", {"He digs the tunnel: watch the timer", CELL}},
      {"tap.json", {"The tunnel is ready: tap the cell", CELL}},
      {"buy.json", {"Build the mine", CELL + "/Widget/TunnelStateView/BuyMineButton"}},
      {"build.json", {"Your miner builds the mine", CELL}},
      {"collect.json", {"Tap the mine to collect its gold", CELL}},
      {"done.json", {"", ""}},
  };
  for (const auto& [dump, hint] : road) EXPECT_EQ(Hint(run.Dump(dump)), hint) << dump;
  EXPECT_TRUE(SettingsHold(run.SettingsFile(), "GuideDone=1"));

  // The road is not shown again; left alone, the player is shown a next goal.
  GameRun second = run.Run({"wait 1", "dump start.json", "wait 13", "dump idle.json", "wait 0.1", "tap 20 500", "wait 0.3",
                            "dump touched.json"});
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_EQ(Hint(run.Dump("start.json")), (std::pair<std::string, std::string>{"", ""}));
  const auto idle = Hint(run.Dump("idle.json"));
  const std::vector<std::string> nextGoals{"A mine is full: tap it to collect", "Hire another miner",
                                           "Send a miner to the next cell", "Tap the storehouse to upgrade it"};
  EXPECT_NE(std::find(nextGoals.begin(), nextGoals.end(), idle.first), nextGoals.end()) << idle.first;
  EXPECT_FALSE(idle.second.empty());
  EXPECT_EQ(Hint(run.Dump("touched.json")), (std::pair<std::string, std::string>{"", ""}))
      << "a touch puts the hint away";

  // A dug tunnel waits for the player alone: idle, he is sent to it before anything that only
  // spends gold.
  const std::string NEXT_CELL = "Level/Cells/Cell_1_4";
  GameRun third = run.Run({"wait 0.5", "drag @UiRoot/Worker[last] @" + NEXT_CELL + " 1", "wait 50", "tap @" + CELL,
                           "wait 13", "dump ready.json"});
  ASSERT_EQ(third.exitCode, 0) << third.output;
  EXPECT_EQ(Hint(run.Dump("ready.json")), (std::pair<std::string, std::string>{"The tunnel is ready: tap the cell", NEXT_CELL}));
}

}  // namespace
}  // namespace Orvane::Testing
