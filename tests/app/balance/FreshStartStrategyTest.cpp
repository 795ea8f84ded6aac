// The balance tool's players and the fresh start: the greedy player takes it through the
// storehouse's offer and its confirmation once it brings at least GREEDY_FRESH_START_GAIN times
// his income, and never before; the run that follows is a run of its own in the report.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "app/balance/BalanceGame.h"
#include "app/balance/BalanceReport.h"
#include "app/balance/BalanceStrategy.h"
#include "app/balance/StrategyRun.h"
#include "game/fresh_start/FreshStart.h"
#include "support/SavedGames.h"

namespace Orvane::App::Balance {
namespace {

// The default level with every mine producing and `progress` from fresh starts before.
Game::SaveGame::SavedGame LateGame(const Game::FreshStart::FreshStartProgress& progress) {
  Testing::ScratchFolder folder;
  Testing::InProcessLevel level(Testing::DefaultLevelFolder(), folder.Path());
  level.SetUp();
  Game::SaveGame::SavedGame game = Testing::OpenMinesGame(level, 1000, 2, 3);
  game.freshStart = progress;
  return game;
}

TEST(FreshStartStrategy, TheGreedyPlayerTakesTheFreshStartOnceItMultipliesHisIncomeByOneAndAHalf) {
  // The default level's rule: floor(sqrt(earned / 8,000)) shares of 2 %.
  struct Case {
    const char* name;
    Game::FreshStart::FreshStartProgress progress;
    bool taken;
    std::int32_t sharesAfter;
  };
  const std::vector<Case> cases{
      {"x1.48 from x1", {0, 4'999'000, 4'999'000}, false, 0},
      {"x1.50 from x1", {0, 5'000'000, 5'000'000}, true, 25},
      {"x2.24 from x1.50", {25, 9'000'000'000, 11'551'000}, false, 25},
      {"x2.26 from x1.50", {25, 9'000'000'000, 11'552'000}, true, 63},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Game::SaveGame::SavedGame saved = LateGame(c.progress);
    Options options;
    options.level = Testing::DefaultLevelFolder();
    auto game = BalanceGame::Resume(options, saved);
    ASSERT_NE(game, nullptr);
    StrategyReport report;
    StrategyRun run(*game, report);
    run.Play(1, PlayGreedySecond);
    ASSERT_NE(game->View().freshStart, nullptr);
    const Game::FreshStart::FreshStartProgress& now = game->View().freshStart->Progress();
    EXPECT_EQ(now.shares, c.sharesAfter);
    EXPECT_EQ(report.runs.size(), c.taken ? 2u : 1u);
    if (!c.taken) {
      EXPECT_GT(game->Gold(), 1000) << "the run went on";
      continue;
    }
    // Taken at the first second, before the full piles made anything more.
    EXPECT_EQ(now.lifetimeEarnings, c.progress.lifetimeEarnings);
    EXPECT_EQ(now.earnedSinceFreshStart, 0);
    EXPECT_EQ(game->Gold(), 30) << "the new run starts with the level's gold";
    EXPECT_TRUE(game->View().workers.empty()) << "the workers stayed behind";
    EXPECT_EQ(report.runs.back().startSecond, 0);
    EXPECT_EQ(report.runs.back().incomePercent, 100 + 2 * c.sharesAfter);
  }
}

}  // namespace
}  // namespace Orvane::App::Balance
