// The manager walks down to the deepest mine of shafts of many depths, wherever the level stands
// in the world, and brings its gold home. Positions he stops at after a walk are a rounding away
// from the points the graph was built from; he must still find himself in it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "game/save_game/GameSnapshot.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/SavedGames.h"

namespace Orvane::App {
namespace {

struct ShaftCase {
  const char* name;
  int rows;  // the storehouse's row on top, a working cell on each row below
  float x;   // the level's place in the world
  float y;
  bool goldInEveryMine;  // else only in the deepest
};

// The shipped level with its shaft replaced by one column of `rows` rows at (x, y), the deepest
// cell listed first.
std::filesystem::path ShaftLevel(const ShaftCase& c, const std::filesystem::path& folder) {
  std::filesystem::copy(Testing::DefaultLevelFolder(), folder, std::filesystem::copy_options::recursive);
  // Row r's cells stand at 3 r - 1.5 in the level, as in the shipped shaft.
  const double top = (c.rows - 1) * 3 - 1.5;
  std::ostringstream level;
  level << "Level:\n  position: [" << c.x << ", " << c.y - top << ", 0]\n"
        << "  components:\n    Level: {workingCellsRoot: \"@Cells\", grid2D: \"@.\"}\n"
        << "    Grid2D: {gridSize: [3, " << c.rows << "], cellSize: [4, 3, 1], objectLayerMask: [Cells]}\n"
        << "  children:\n    - Cells:\n        children:\n";
  for (int row = 0; row < c.rows - 1; ++row)
    level << "          - Cell_0_" << row << ": {template: working_cell, position: [0, " << row * 3 - 1.5
          << ", 0], set: {WorkingCell.goldIncomePerSecond: 2, WorkingCell.goldStorageCapacity: 60}}\n";
  level << "          - Storehouse: {template: storehouse, position: [0, " << top << ", 0]}\n";
  Testing::WriteFile(folder / "templates" / "level.yaml", level.str());
  return folder;
}

class TheManagerBringsGoldHome : public ::testing::TestWithParam<ShaftCase> {};

TEST_P(TheManagerBringsGoldHome, FromTheDeepestMineOfTheShaft) {
  const ShaftCase& c = GetParam();
  Testing::ScratchFolder folder;
  Testing::LogCapture log;
  Testing::InProcessLevel level(ShaftLevel(c, folder.Path() / "level").string(), folder.Path() / "data");
  level.SetUp();
  // Every tunnel open (the manager walks only through open ones), every pile full.
  Game::SaveGame::SavedGame game = Testing::OpenMinesGame(level, c.rows - 1, 0, 3);
  if (!c.goldInEveryMine)
    for (std::size_t i = 1; i < game.cells.size(); ++i) game.cells[i].pile = 0;
  ASSERT_EQ(Game::SaveGame::RestoreGame(level.Scene(), game), std::nullopt);
  const std::int64_t before = Game::SaveGame::GoldBalance(level.Scene());
  // Down the whole shaft and back at the top level's speed, with room for the pauses at the mine.
  const double walk = 2.0 * (3.0 * c.rows + 4.0) / 2.1;
  level.Play(walk + 10.0);
  EXPECT_GT(Game::SaveGame::GoldBalance(level.Scene()), before) << "no gold came home";
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Shafts, TheManagerBringsGoldHome,
                         ::testing::Values(ShaftCase{"TwoRows", 2, 0.0f, 0.0f, false},
                                           ShaftCase{"SixRows", 6, 0.0f, 0.0f, true},
                                           ShaftCase{"EightRowsDeepestMine", 8, 0.0f, 0.0f, false},
                                           ShaftCase{"EightRowsEveryMine", 8, 0.0f, 0.0f, true},
                                           ShaftCase{"EightRowsOffset", 8, 0.3f, -0.7f, true},
                                           ShaftCase{"ElevenRowsFarAway", 11, 37.1f, 113.35f, true},
                                           ShaftCase{"FifteenRowsBelowTheOrigin", 15, -12.6f, -41.15f, true},
                                           ShaftCase{"TwentyRowsDeepestMine", 20, 0.0f, 0.0f, false},
                                           ShaftCase{"TwentyRowsEveryMine", 20, 0.0f, 0.0f, true},
                                           ShaftCase{"TwentyRowsOffset", 20, -0.35f, 2.9f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Orvane::App
