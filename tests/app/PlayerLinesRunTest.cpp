// The shipped level answers a tap or a drop that does nothing with a line in the guide's place
// saying why, and the privacy link says in a notice where it went.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Json.h"
#include "ShaftRun.h"

namespace Orvane::Testing {
namespace {

const std::string GUIDE_LINE = "UiRoot/Canvas/Guide/Panel/Line";
const std::string FIRST = "@Level/Cells/Cell_0_4";
// A point of the first cell above where its miners stand: a tap there reaches the cell alone,
// wherever the digging has taken its miner (a tap on him would open his screen).
const std::string FIRST_ABOVE_MINERS = FIRST + "/Rock/Stone_1";
// Right of the first cell: closed until the first tunnel is dug.
const std::string CLOSED = "@Level/Cells/Cell_1_4";
const std::string STOREHOUSE = "@Level/Cells/Storehouse/Models/Level_";
const std::string UPGRADE = "tap @Level/Cells/Storehouse/Widget/UpgradeButton";

// The texts the dump shows under `root`, in its order.
std::vector<std::string> TextsUnder(const Testing::Json& dump, const std::string& root) {
  std::vector<std::string> texts;
  for (const auto& text : dump.at("layout").at("texts"))
    if (text.at("path").get<std::string>().starts_with(root)) texts.push_back(text.at("text").get<std::string>());
  return texts;
}

TEST(PlayerLinesRuns, EveryTapOrDropThatDoesNothingSaysWhyInTheGuidesLineUntilItsTimeIsUp) {
  ShaftRun run("levels/default");
  GameRun game = run.Run({
      "wait 0.2",
      "tap @UiRoot/Canvas/Screens/PlayerConsentPopup/Body/PrivacyButton",
      "wait 0.1",
      "dump privacy.json",
      "tap @UiRoot/Canvas/Screens/PlayerConsentPopup/Body/PrivacyButton",
      "wait 0.1",
      "dump privacy_again.json",
      "tap @UiRoot/Canvas/Screens/PlayerConsentPopup/Body/AcceptButton",
      "wait 0.5",
      "tap " + CLOSED,
      "wait 0.1",
      "dump cell_closed.json",
      "tap " + FIRST,
      "wait 0.1",
      "dump cell_open.json",
      "tap @UiRoot/Canvas/SpawnButton",
      "wait 1",
      "drag @UiRoot/Worker[last] " + CLOSED + " 0.3",
      "wait 0.1",
      "dump drop_closed.json",
      "wait 1.5",
      "drag @UiRoot/Worker[last] " + STOREHOUSE + "1/Walls 0.3",
      "wait 0.1",
      "dump drop_nowhere.json",
      "wait 3.5",
      "dump hint_back.json",
      "wait 1.5",
      "drag @UiRoot/Worker[last] " + FIRST + " 0.3",
      "wait 2",
      "tap " + FIRST_ABOVE_MINERS,
      "wait 0.1",
      "dump digging.json",
      "tap " + STOREHOUSE + "1/Walls",
      "wait 0.3",
      UPGRADE,
      "wait 0.3",
      "tap " + STOREHOUSE + "2/Walls",
      "wait 0.3",
      UPGRADE,
      "wait 0.3",
      "tap " + STOREHOUSE + "3/Walls",
      "wait 0.1",
      "dump storehouse_top.json",
  });
  ASSERT_EQ(game.exitCode, 0) << game.output;

  // Headless, the link goes to no browser and counts as opened; pressed twice it shows once.
  const std::vector<std::string> opened{"Opened in your browser: https://orvane.example/privacy"};
  EXPECT_EQ(TextsUnder(run.Dump("privacy.json"), "Notices/"), opened);
  EXPECT_EQ(TextsUnder(run.Dump("privacy_again.json"), "Notices/"), opened);

  struct Case {
    const char* dump;
    const char* line;
  };
  const Case CASES[] = {
      {"cell_closed.json", "Open a cell beside this one first"},
      {"cell_open.json", "Drag a miner here to dig this cell"},
      {"drop_closed.json", "That cell is closed: open one beside it"},
      {"drop_nowhere.json", "Drop a miner on a cell of the shaft"},
      {"digging.json", "Your miners are digging: watch the timer"},
      {"storehouse_top.json", "The storehouse is at its top level"},
  };
  for (const Case& c : CASES)
    EXPECT_EQ(TextsUnder(run.Dump(c.dump), GUIDE_LINE), std::vector<std::string>{c.line}) << c.dump;
  // Three seconds on, the guide's own hint is back: the miner is still to be placed.
  const std::vector<std::string> hint = TextsUnder(run.Dump("hint_back.json"), GUIDE_LINE);
  ASSERT_EQ(hint.size(), 1u);
  EXPECT_NE(hint.front(), "Drop a miner on a cell of the shaft");
  EXPECT_EQ(run.Dump("hint_back.json").at("hint").at("text"), hint.front());
}

}  // namespace
}  // namespace Orvane::Testing
