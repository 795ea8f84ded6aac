// The balance tool's players on a small level of two mines: what each buys and when, where its
// gold comes from, and the returning player's rhythm of play and time away.
#include "app/balance/BalanceStrategy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/BalanceRun.h"
#include "app/balance/BalanceReport.h"

namespace Orvane::App::Balance {
namespace {

StrategyReport Played(const std::string& strategy, float minutes, float days = 1.0f,
                      const std::string& level = "tests/levels/balance") {
  Options options;
  options.level = level;
  options.minutes = minutes;
  options.days = days;
  StrategyReport report;
  EXPECT_TRUE(RunStrategy(options, *FindStrategy(strategy), {}, report));
  return report;
}

TEST(BalanceStrategy, GreedyAndIdleBuyTheFreeUpgradeAndTheWorkersTheyCanPayForThenTheMineOnceItsTunnelIsDug) {
  // The spawner's prices are 10, 20, then 10 × 1.5^k; the first mine costs 50 and its tunnel is
  // dug in two worker-seconds, by the first miner (placed at once) and the second. In one second
  // the mine on offer comes before the next miner.
  const std::vector<Purchase> expected = {{0, "storehouse level 2", 0},
                                          {0, "worker 1", 10},
                                          {1, "worker 2", 20},
                                          {2, "mine Cell_0_1", 50},
                                          {2, "worker 3", 10}};
  for (const std::string strategy : {"greedy", "idle"}) {
    SCOPED_TRACE(strategy);
    const StrategyReport report = Played(strategy, 2.0f);
    ASSERT_GE(report.purchases.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(report.purchases[i].second, expected[i].second) << i;
      EXPECT_EQ(report.purchases[i].what, expected[i].what) << i;
      EXPECT_EQ(report.purchases[i].price, expected[i].price) << i;
    }
    const auto mine = std::find_if(report.mines.begin(), report.mines.end(),
                                   [](const MineEvent& m) { return m.cell == "Level/Cells/Cell_0_1"; });
    ASSERT_NE(mine, report.mines.end());
    EXPECT_EQ(mine->boughtAt, 2);
    EXPECT_GT(mine->producingAt, mine->boughtAt);
    EXPECT_EQ(report.minutes.size(), 3u) << "minutes 0, 1 and 2";
  }
}

TEST(BalanceStrategy, TheIdlePlayerNeverTapsAPileAndTheManagerBringsAllHisGold) {
  const StrategyReport idle = Played("idle", 3.0f);
  for (const MinuteRow& row : idle.minutes) {
    EXPECT_EQ(row.byTap, 0) << "minute " << row.minute;
    EXPECT_EQ(row.byManager, row.earned) << "minute " << row.minute;
  }
  EXPECT_GT(idle.minutes.back().earned, 0) << "the manager brought nothing";

  const StrategyReport greedy = Played("greedy", 3.0f);
  EXPECT_GT(greedy.minutes.back().byTap, idle.minutes.back().earned) << "tapping every second earns more";
  EXPECT_EQ(greedy.minutes.back().byTap + greedy.minutes.back().byManager, greedy.minutes.back().earned);
}

// A new player who does only what the guide says, on the shipped level: he is never left
// stalled, and in the first ten minutes he earns at least half what the greedy player earns.
TEST(BalanceStrategy, APlayerWhoDoesOnlyWhatTheGuideSaysEarnsAtLeastHalfOfTheGreedyPlayersGoldInTenMinutes) {
  const StrategyReport guided = Played("guide", 10.0f, 1.0f, "levels/default");
  const StrategyReport greedy = Played("greedy", 10.0f, 1.0f, "levels/default");
  ASSERT_FALSE(guided.minutes.empty());
  ASSERT_FALSE(greedy.minutes.empty());
  RecordProperty("guide", std::to_string(guided.minutes.back().earned));
  RecordProperty("greedy", std::to_string(greedy.minutes.back().earned));
  EXPECT_GE(2 * guided.minutes.back().earned, greedy.minutes.back().earned)
      << "guided " << guided.minutes.back().earned << ", greedy " << greedy.minutes.back().earned;
  // Following the guide, he bought miners and opened mines.
  EXPECT_GE(guided.minutes.back().workers, 3);
  EXPECT_GE(guided.minutes.back().minesProducing, 3);
  // Earning goes on through the run: no stretch of three minutes without new gold.
  for (std::size_t i = 3; i < guided.minutes.size(); ++i)
    EXPECT_GT(guided.minutes[i].earned, guided.minutes[i - 3].earned) << "minute " << i;
}

TEST(BalanceStrategy, TheReturningPlayerPlaysFiveMinutesThenIsAwayFourHoursAndBuysOnReturn) {
  // Five minutes, four hours, five minutes, four hours, five minutes.
  const StrategyReport report = Played("returning", 0.0f, 0.34375f);
  EXPECT_EQ(report.seconds, 3 * 5 * 60 + 2 * 4 * 3600);
  ASSERT_EQ(report.returns.size(), 2u);
  EXPECT_EQ(report.returns[0].second, 5 * 60 + 4 * 3600);
  EXPECT_EQ(report.returns[1].second, 2 * (5 * 60 + 4 * 3600));
  for (const Return& back : report.returns) {
    EXPECT_GT(back.earnedAway, 0) << "the manager worked while the player was away";
    EXPECT_GT(back.purchases, 0) << "the gold of four hours buys something";
  }
  // Away are exactly the minutes of the two stretches of four hours.
  const auto away =
      std::count_if(report.minutes.begin(), report.minutes.end(), [](const MinuteRow& r) { return r.away; });
  EXPECT_EQ(away, 2 * 4 * 60);
  // Away at the end of the run is no return: nothing could be bought after it.
  const StrategyReport endingAway = Played("returning", 0.0f, 0.34375f + 600.0f / 86400.0f);
  EXPECT_EQ(endingAway.returns.size(), 2u);
  EXPECT_TRUE(endingAway.minutes.back().away);
  // No one taps while the player is away: only the manager's gold comes in.
  for (std::size_t i = 1; i < report.minutes.size(); ++i)
    if (report.minutes[i].away) {
      EXPECT_EQ(report.minutes[i].byTap, report.minutes[i - 1].byTap) << "minute " << i;
    }
}

}  // namespace
}  // namespace Orvane::App::Balance
