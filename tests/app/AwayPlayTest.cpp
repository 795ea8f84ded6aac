// The promise of the time away: a saved game left alone and played through on return earns
// what the same game left running would have earned, within 2 %.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>

#include "app/AwayPlay.h"
#include "game/save_game/GameSnapshot.h"
#include "support/SavedGames.h"

namespace Orvane::App {
namespace {

using Testing::InProcessLevel;

struct AwayCase {
  const char* name;
  double seconds;
  int openMines;
  int workersPerMine;
  int managerLevel;
};

class TimeAwayEarnsWhatContinuousPlayEarns : public ::testing::TestWithParam<AwayCase> {};

std::int64_t EarnedBy(const AwayCase& c, bool away, const std::filesystem::path& data) {
  InProcessLevel level(Testing::DefaultLevelFolder(), data);
  level.SetUp();
  const Game::SaveGame::SavedGame game = Testing::OpenMinesGame(level, c.openMines, c.workersPerMine, c.managerLevel);
  EXPECT_EQ(Game::SaveGame::RestoreGame(level.Scene(), game), std::nullopt);
  const std::int64_t before = Game::SaveGame::GoldBalance(level.Scene());
  if (away) PlayAwayTime(level.Scene(), c.seconds);
  else level.Play(c.seconds);
  return Game::SaveGame::GoldBalance(level.Scene()) - before;
}

TEST_P(TimeAwayEarnsWhatContinuousPlayEarns, WithinTwoPercent) {
  const AwayCase& c = GetParam();
  Testing::ScratchFolder folder;
  const std::int64_t continuous = EarnedBy(c, false, folder.Path() / "a");
  const std::int64_t away = EarnedBy(c, true, folder.Path() / "b");
  ASSERT_GT(continuous, 0) << "the mines earned nothing in " << c.seconds << " s";
  const double difference = std::abs(static_cast<double>(away - continuous)) / static_cast<double>(continuous);
  RecordProperty("continuous", std::to_string(continuous));
  RecordProperty("away", std::to_string(away));
  EXPECT_LE(difference, 0.02) << "continuous " << continuous << ", away " << away;
}

INSTANTIATE_TEST_SUITE_P(DefaultLevel, TimeAwayEarnsWhatContinuousPlayEarns,
                         ::testing::Values(AwayCase{"TenMinutesSixMinesManagerLevelTwo", 600.0, 6, 2, 2},
                                           AwayCase{"TwoHoursSixMines", 7200.0, 6, 2, 1},
                                           AwayCase{"TenMinutesNineMinesUpgradedManager", 600.0, 9, 3, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Orvane::App
