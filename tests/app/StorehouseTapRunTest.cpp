// Taps on the shipped level's storehouse: the building offers its upgrade, the manager beside it
// opens his own screen, and neither tap reaches the other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Json.h"
#include "ShaftRun.h"

namespace Orvane::Testing {
namespace {

const std::string ACCEPT = "tap @UiRoot/Canvas/Screens/PlayerConsentPopup/Body/AcceptButton";
const std::string UPGRADE_BUTTON = "Level/Cells/Storehouse/Widget/UpgradeButton";

// A path the dump does not list counts as not visible, so a mistyped button fails the EXPECT_TRUE
// below instead of throwing.
bool Visible(const Testing::Json& dump, const std::string& path) {
  for (const auto& button : dump.at("buttons"))
    if (button.at("path").get<std::string>() == path) return button.at("visible").get<bool>();
  return false;
}

TEST(StorehouseTapRuns, ATapOnTheBuildingOffersItsUpgradeAndATapOnTheManagerOpensHisScreen) {
  ShaftRun run("levels/default");
  // One run gives both dumps: building.json is written before the manager is tapped, so it shows
  // the effect of the tap on the walls alone. The spawn button is tapped only after the consent is
  // accepted.
  GameRun game = run.Run({"wait 0.2", ACCEPT, "wait 0.5", "tap @UiRoot/Canvas/SpawnButton", "wait 1",
                          "tap @Level/Cells/Storehouse/Models/Level_1/Walls", "wait 0.3", "dump building.json",
                          "tap @Level/ManagerUnit", "wait 0.5", "dump manager.json"});
  ASSERT_EQ(game.exitCode, 0) << game.output;
  const Testing::Json building = run.Dump("building.json");
  EXPECT_TRUE(Visible(building, UPGRADE_BUTTON));
  EXPECT_EQ(Screens(building), std::vector<std::string>{"GameScreen"}) << "no unit's screen opened over it";
  const Testing::Json manager = run.Dump("manager.json");
  // The comparison is by order as well, GameScreen first. The parentheses keep the comma in the
  // braced list from splitting the macro's arguments.
  EXPECT_EQ(Screens(manager), (std::vector<std::string>{"GameScreen", "UnitScreen"}));
}

}  // namespace
}  // namespace Orvane::Testing
