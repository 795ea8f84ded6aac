// The offer of a mine that the gold cannot pay for, on the shipped level started with only the
// first miner's price: the offer shows greyed out, a press of it takes no gold and buys nothing,
// the offer stays, and the guide waits for the gold instead of pointing at the button.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/Files.h"
#include "support/Json.h"
#include "ShaftRun.h"

namespace Orvane::Testing {
namespace {

namespace fs = std::filesystem;

const std::string CELL = "Level/Cells/Cell_0_4";
const std::string BUY_BUTTON = CELL + "/Widget/TunnelStateView/BuyMineButton";

TEST(MinePurchaseRuns, AnOfferTheGoldCannotCoverIsRefusedAndTheGuideWaitsForTheGold) {
  const ShaftRun scratch;
  const fs::path level = scratch.Path("level");
  fs::copy("levels/default", level, fs::copy_options::recursive);
  const fs::path storage = level / "templates" / "gold_storage.yaml";
  const std::string text = ReadFile(storage);
  const std::string from = "initialGoldValue: 30";
  ASSERT_NE(text.find(from), std::string::npos);
  WriteFile(storage, std::string(text).replace(text.find(from), from.size(), "initialGoldValue: 10"));

  ShaftRun run(level.string());
  GameRun game = run.Run({"wait 0.2", "tap @UiRoot/Canvas/Screens/PlayerConsentPopup/Body/AcceptButton", "wait 0.3",
                          "tap @UiRoot/Canvas/SpawnButton", "wait 1", "drag @UiRoot/Worker[last] @" + CELL + " 1",
                          "wait 13", "tap @" + CELL, "wait 0.3", "dump offer.json", "tap @" + BUY_BUTTON, "wait 0.1",
                          "tap @" + BUY_BUTTON, "wait 0.5", "dump refused.json"});
  ASSERT_EQ(game.exitCode, 0) << game.output;

  for (const char* name : {"offer.json", "refused.json"}) {
    const Testing::Json dump = run.Dump(name);
    EXPECT_EQ(dump.at("gold").get<std::int64_t>(), 0) << name << ": the hire took the gold there was";
    EXPECT_FALSE(Cell(dump, CELL).at("isBuyMine").get<bool>()) << name;
    bool offered = false;
    for (const auto& button : dump.at("buttons"))
      if (button.at("path").get<std::string>() == BUY_BUTTON) offered = button.at("visible").get<bool>();
    EXPECT_TRUE(offered) << name << ": the offer stands";
    const Testing::Json& hint = dump.at("hint");
    if (!hint.is_null()) {
      EXPECT_NE(hint.at("text").get<std::string>(), "Build the mine") << name;
      EXPECT_FALSE(hint.at("target").is_string() && hint.at("target").get<std::string>() == BUY_BUTTON) << name;
    }
  }
}

}  // namespace
}  // namespace Orvane::Testing
