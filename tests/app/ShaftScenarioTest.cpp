// Scripted runs of the real executable on the test shaft, read back from their dumps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Json.h"
#include "ShaftRun.h"

namespace Orvane::Testing {
namespace {

using namespace ShaftPoints;

std::string Tap(const char* point) { return std::string("tap ") + point; }
std::string Drag(const char* from, const char* to, const char* seconds = "0.5") {
  return std::string("drag ") + from + " " + to + " " + seconds;
}

const std::vector<std::string> TAP_AND_DRAG{
    "wait 0.2", Tap(CONSENT_ACCEPT), "wait 0.3", Tap(SPAWN_BUTTON),
    // Up and to the left on the screen, over empty ground: the panel pans the camera.
    Drag("400 700", "304 604"), "wait 0.5"};

TEST(ShaftScript, ATapBuysAWorkerAndADragOverTheGroundPansTheCameraTheOtherWay) {
  ShaftRun run;
  const GameRun game = run.Run(TAP_AND_DRAG);
  ASSERT_EQ(game.exitCode, 0) << game.output;
  const Testing::Json dump = run.Dump("end.json");

  EXPECT_EQ(Testing::WholeNumber(dump.at("gold")), 90);
  EXPECT_EQ(Testing::WholeNumber(dump.at("spawner").at("cost")), 20);
  ASSERT_EQ(dump.at("workers").size(), 1u);
  EXPECT_TRUE(dump.at("workers").at(0).at("cell").is_null());

  // The ground followed the finger left and up, so the camera moved the other way, right and
  // down (the world's y is up), by the same amount on both axes.
  const Testing::Json& camera = dump.at("camera").at("position");
  EXPECT_GT(camera.at(0).get<double>(), 0.0);
  EXPECT_LT(camera.at(1).get<double>(), 1.0);
  EXPECT_NEAR(camera.at(0).get<double>(), 1.0 - camera.at(1).get<double>(), 1e-4);
  EXPECT_EQ(camera.at(2).get<double>(), -10.0);
}

TEST(ShaftScript, TheSameScriptOnTheSameLevelAndSettingsGivesTheSameDump) {
  ShaftRun first;
  ShaftRun second;
  ASSERT_EQ(first.Run(TAP_AND_DRAG).exitCode, 0);
  ASSERT_EQ(second.Run(TAP_AND_DRAG).exitCode, 0);
  EXPECT_EQ(first.ReadText("end.json"), second.ReadText("end.json"));
}

// One stage of the worker's scenario as the dump after it shows the upper cell.
struct Step {
  const char* dump;
  std::int64_t gold;
  std::vector<std::string> activeStages;
  std::vector<std::string> completedStages;
  bool isReadyTunnel;
  bool isBuyMine;
  bool isMining;
  std::int64_t pile;
};

std::vector<std::string> StagesWhere(const Testing::Json& cell, const char* flag) {
  std::vector<std::string> names;
  for (const auto& [name, stage] : cell.at("stages").items())
    if (stage.at(flag).get<bool>()) names.push_back(name);
  return names;
}

TEST(ShaftScript, AWorkerBoughtAndDraggedOntoTheUpperCellDigsTheTunnelBuildsTheBoughtMineAndItsGoldIsCollected) {
  ShaftRun run;
  const std::string CELL = "Level/Cells/Cell_0_1";
  const GameRun game = run.Run({
      "wait 0.2",
      Tap(CONSENT_ACCEPT),
      "wait 0.3",
      Tap(SPAWN_BUTTON),
      "wait 0.5",
      "dump bought.json",
      Drag(FIRST_SPAWN_POINT, UPPER_CELL),
      "wait 0.5",
      "dump placed.json",
      // One worker digs the tunnel in the cell's two seconds after walking to it.
      "wait 6",
      "dump tunnel.json",
      "tap @" + CELL,
      "wait 0.2",
      Tap(BUILD_MINE_BUTTON),
      "wait 0.2",
      "dump bought_mine.json",
      // The mine takes two seconds of digging, then fills its pile of 20 at 5 a second.
      "wait 8",
      "dump full.json",
      "tap @" + CELL,
      "wait 0.2",
      "dump collected.json",
  });
  ASSERT_EQ(game.exitCode, 0) << game.output;

  const std::vector<std::string> ELEVATOR{"ElevatorState"};
  const std::vector<std::string> NOT_ACTIVATED{"NotActivatedState"};
  const std::vector<std::string> TUNNEL_DONE{"NotActivatedState", "BuildTunnelState", "ReadyTunnelState"};
  const std::vector<std::string> MINE_DONE{"NotActivatedState", "BuildTunnelState", "ReadyTunnelState",
                                           "BuildingMineState"};
  const std::vector<Step> steps{
      {"bought.json", 90, NOT_ACTIVATED, {}, false, false, false, 0},
      {"placed.json", 90, {"ElevatorState", "BuildTunnelState"}, NOT_ACTIVATED, false, false, false, 0},
      {"tunnel.json", 90, {"ElevatorState", "ReadyTunnelState"}, TUNNEL_DONE, true, false, false, 0},
      {"bought_mine.json",
       40,
       {"ElevatorState", "ReadyTunnelState", "BuildingMineState"},
       TUNNEL_DONE,
       true,
       true,
       false,
       0},
      {"full.json", 40, {"ElevatorState", "MiningState"}, MINE_DONE, true, true, false, 20},
      {"collected.json", 60, {"ElevatorState", "MiningState"}, MINE_DONE, true, true, true, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.dump);
    const Testing::Json dump = run.Dump(step.dump);
    const Testing::Json& cell = Cell(dump, CELL);
    EXPECT_EQ(Testing::WholeNumber(dump.at("gold")), step.gold);
    EXPECT_EQ(StagesWhere(cell, "active"), step.activeStages);
    EXPECT_EQ(StagesWhere(cell, "completed"), step.completedStages);
    EXPECT_EQ(cell.at("isReadyTunnel").get<bool>(), step.isReadyTunnel);
    EXPECT_EQ(cell.at("isBuyMine").get<bool>(), step.isBuyMine);
    EXPECT_EQ(cell.at("isMining").get<bool>(), step.isMining);
    EXPECT_EQ(Testing::WholeNumber(cell.at("pile")), step.pile);
    const bool placed = std::string(step.dump) != "bought.json";
    ASSERT_EQ(dump.at("workers").size(), 1u);
    EXPECT_EQ(dump.at("workers").at(0).at("cell").is_null(), !placed);
    EXPECT_EQ(cell.at("workers").size(), placed ? 1u : 0u);
  }
}

}  // namespace
}  // namespace Orvane::Testing
