// The first-run guide on the shipped level, followed as a new player follows it: each dump on
// the way shows the hint of the step the game is at, and the road and each step after it are
// shown once.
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

TEST(FirstRunGuideRuns, ThePlayerIsWalkedFromHiringToTheSecondMineAndTheUpgradeOnceAndThenShownNextGoalsWhenIdle) {
  ShaftRun run("levels/default");
  GameRun first = run.Run({"wait 0.2",
                           "tap @UiRoot/Canvas/Screens/PlayerConsentPopup/Body/AcceptButton",
                           "wait 0.3",
                           "dump hire.json",
                           "tap @" + SPAWN_BUTTON,
                           "wait 1",
                           "dump drag.json",
                           "drag @UiRoot/Worker[last] @" + CELL + " 1",
                           "wait 1",
                           "dump dig.json",
                           "wait 12",
                           "dump tap.json",
                           "tap @" + CELL,
                           "wait 0.3",
                           "dump buy.json",
                           "tap @" + CELL + "/Widget/TunnelStateView/BuyMineButton",
                           "wait 0.3",
                           "dump build.json",
                           "wait 12",
                           "dump collect.json",
                           "tap @" + CELL,
                           "wait 0.3",
                           "dump done.json"});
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

  // The road goes on, one step at a time: the second miner (waiting for his price with a pile
  // to collect), where he goes, the second mine, the storehouse's upgrade, a word on the
  // manager; then, left alone, the player is shown a next goal.
  const std::string NEXT_CELL = "Level/Cells/Cell_1_4";
  const std::string HOUSE = "Level/Cells/Storehouse";
  GameRun second = run.Run({"wait 14",
                            "dump wait.json",
                            "tap @" + CELL,
                            "wait 14",
                            "tap @" + CELL,
                            "wait 0.5",
                            "dump hire2.json",
                            "tap @" + SPAWN_BUTTON,
                            "wait 1",
                            "dump place.json",
                            "drag @UiRoot/Worker[last] @" + NEXT_CELL + " 1",
                            "wait 1",
                            "dump dig2.json",
                            "wait 50",
                            "dump ready.json",
                            "tap @" + NEXT_CELL,
                            "wait 0.3",
                            "dump buy2.json",
                            "tap @" + NEXT_CELL + "/Widget/TunnelStateView/BuyMineButton",
                            "wait 0.3",
                            "dump house.json",
                            "tap @" + HOUSE,
                            "wait 0.3",
                            "dump upgrade.json",
                            "tap @" + HOUSE + "/Widget/UpgradeButton",
                            "wait 0.3",
                            "dump manager.json",
                            "wait 7",
                            "dump after.json",
                            "wait 13",
                            "dump idle.json",
                            "wait 0.1",
                            "tap 20 500",
                            "wait 0.3",
                            "dump touched.json"});
  ASSERT_EQ(second.exitCode, 0) << second.output;
  const std::vector<std::pair<std::string, std::pair<std::string, std::string>>> steps{
      {"hire2.json", {"Hire a second miner", SPAWN_BUTTON}},
      {"place.json", {"Send your new miner to the glowing cell", NEXT_CELL}},
      {"dig2.json", {"He digs the tunnel: watch the timer", NEXT_CELL}},
      {"ready.json", {"Tap the dug tunnel to open a second mine", NEXT_CELL}},
      {"buy2.json", {"Build the mine", NEXT_CELL + "/Widget/TunnelStateView/BuyMineButton"}},
      {"house.json", {"Tap the storehouse: its upgrade is free", HOUSE}},
      {"upgrade.json", {"Press Upgrade: the manager walks faster", HOUSE + "/Widget/UpgradeButton"}},
      {"manager.json", {"The manager carries the piles' gold home", "Level/ManagerUnit"}},
      {"after.json", {"", ""}},
  };
  for (const auto& [dump, hint] : steps) EXPECT_EQ(Hint(run.Dump(dump)), hint) << dump;
  EXPECT_TRUE(SettingsHold(run.SettingsFile(), "GuideSteps=4"));
  // Short of the second miner's price, the guide waits, at most pointing at a pile to collect.
  const Testing::Json waiting = run.Dump("wait.json");
  ASSERT_LT(waiting.at("gold").get<std::int64_t>(), waiting.at("spawner").at("cost").get<std::int64_t>());
  const auto waitHint = Hint(waiting);
  EXPECT_TRUE(waitHint.first.empty() ||
              waitHint == (std::pair<std::string, std::string>{"Tap the mine to collect its gold", CELL}))
      << waitHint.first;

  // Asked to drag, the player is given a miner who has no cell: never the miner of a mine.
  const Testing::Json place = run.Dump("place.json");
  ASSERT_EQ(place.at("hint").at("action"), "drag");
  bool freeMiner = false;
  for (const auto& worker : place.at("workers"))
    if (worker.at("path") == place.at("hint").at("worker") && worker.at("cell").is_null()) freeMiner = true;
  EXPECT_TRUE(freeMiner) << place.at("workers");

  const auto idle = Hint(run.Dump("idle.json"));
  const std::vector<std::string> nextGoals{
      "A mine is full: tap it to collect", "Hire another miner", "Send your new miner to the glowing cell",
      "Tap the storehouse to upgrade it", "Raise this mine's level: it mines more"};
  EXPECT_NE(std::find(nextGoals.begin(), nextGoals.end(), idle.first), nextGoals.end()) << idle.first;
  EXPECT_FALSE(idle.second.empty());
  EXPECT_EQ(Hint(run.Dump("touched.json")), (std::pair<std::string, std::string>{"", ""}))
      << "a touch puts the hint away";

  // Each step is shown once: started again, the guide shows only next goals, and only when idle.
  GameRun third = run.Run({"wait 1", "dump start.json"});
  ASSERT_EQ(third.exitCode, 0) << third.output;
  EXPECT_EQ(Hint(run.Dump("start.json")), (std::pair<std::string, std::string>{"", ""}));
}

}  // namespace
}  // namespace Orvane::Testing
