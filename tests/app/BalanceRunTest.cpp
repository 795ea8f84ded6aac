/*
 * Tests the balance run from both ends: a report filled in by hand is written as Markdown and CSV
 * and compared with fixed text, and real levels are played through PlayBalance to check what the
 * report then holds. PlayBalance fills the report it is given and returns whether it succeeded, so
 * each test that plays a level asserts that result before it reads a field.
 */
#include "app/BalanceRun.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Orvane::App {
namespace {

TEST(BalanceRun, TheTableListsMilestonesThenOneRowAMinute) {
  BalanceReport report;
  report.startGold = 100;
  report.firstWorkerCost = 10;
  report.workerPurchases = {0, 75};
  report.firstIncomeAt = 70;
  report.firstIncomeGold = 12;
  // Mine B carries -1 for both times, which the table must print as never; one such mine also
  // makes the "every mine producing" row never.
  report.mines = {{"Level/Cells/A", 50, 4, 65}, {"Level/Cells/B", 500, -1, -1}};
  // Gold is 100 + second, so the minute rows take seconds 0, 60 and 120 and show 100, 160 and 220.
  // The mine starts at second 65, so minute 1 still counts 0.
  for (int second = 0; second <= 120; ++second) report.samples.push_back({second, 100 + second, 1, second >= 65 ? 1 : 0});
  EXPECT_EQ(BalanceMarkdown(report),
            "| milestone | game time | detail |\n|---|---|---|\n"
            "| start | 0:00 | 100 gold |\n"
            "| first worker | 0:00 | cost 10 |\n"
            "| first gold earned | 1:10 | 12 gold |\n"
            "| workers bought | 1:15 | 2 in all |\n"
            "| mine Level/Cells/A | 1:05 | price 50, bought 0:04 |\n"
            "| mine Level/Cells/B | never | price 500, bought never |\n"
            "| every mine producing | never | 2 cells |\n"
            "\n| minute | gold | workers | mines producing |\n|---|---|---|---|\n"
            "| 0 | 100 | 1 | 0 |\n| 1 | 160 | 1 | 0 |\n| 2 | 220 | 1 | 1 |\n");
  // The header takes 36 characters and the first two rows 10 each, so 56 ends exactly after second
  // 1.
  EXPECT_EQ(BalanceCsv(report).substr(0, 56), "second,gold,workers,mines_producing\n0,100,1,0\n1,101,1,0\n");
}

TEST(BalanceRun, TheGreedyPlayerBuysAWorkerAtOnceAndOpensTheCheapMineWithoutGoingIntoDebt) {
  Options options;
  options.level = "tests/levels/shaft";
  options.minutes = 3.0f;
  BalanceReport report;
  ASSERT_TRUE(PlayBalance(options, report));
  // Both ends are sampled: 3 minutes give seconds 0 to 180, which is 181 samples.
  ASSERT_EQ(report.samples.size(), 181u);
  EXPECT_EQ(report.samples.back().second, 180);
  ASSERT_FALSE(report.workerPurchases.empty());
  EXPECT_EQ(report.workerPurchases.front(), 0);
  EXPECT_TRUE(std::all_of(report.samples.begin(), report.samples.end(), [](const BalanceSample& s) { return s.gold >= 0; }));
  const auto cheap = std::find_if(report.mines.begin(), report.mines.end(),
                                  [](const MineEvent& mine) { return mine.cell == "Level/Cells/Cell_0_1"; });
  ASSERT_NE(cheap, report.mines.end());
  EXPECT_GE(cheap->boughtAt, 0);
  EXPECT_GT(cheap->producingAt, cheap->boughtAt);
}

// A new player's first reward comes quickly: the greedy player, who plays the first road as the
// guide shows it, earns his first gold on the default level within half a minute.
TEST(BalanceRun, OnTheDefaultLevelTheFirstGoldComesWithinHalfAMinute) {
  Options options;
  options.level = "levels/default";
  options.minutes = 1.0f;
  BalanceReport report;
  ASSERT_TRUE(PlayBalance(options, report));
  // A negative time would pass the upper bound alone.
  EXPECT_GE(report.firstIncomeAt, 0);
  EXPECT_LE(report.firstIncomeAt, 30);
}

}  // namespace
}  // namespace Orvane::App
