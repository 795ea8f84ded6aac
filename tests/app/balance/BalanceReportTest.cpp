/*
 * Checks the figures and texts drawn from a StrategyReport, using reports filled in by hand, so no
 * level is played. The waits come from the purchase seconds and the run's length, the mine figure
 * from the mine events, and the two CSV tables from several reports at once.
 */
#include "app/balance/BalanceReport.h"

#include <gtest/gtest.h>

#include <vector>

namespace Orvane::App::Balance {
namespace {

// The seconds are given in rising order, as a run would record them. What was bought and its price
// are filler.
StrategyReport WithPurchasesAt(std::vector<int> seconds, int runSeconds) {
  StrategyReport report;
  report.seconds = runSeconds;
  for (int second : seconds) report.purchases.push_back({second, "worker", 10});
  return report;
}

TEST(BalanceReport, TheLongestWaitCountsFromThePurchaseBeforeAndRunsToTheEndOfTheStretchWithoutOne) {
  struct Case {
    const char* name;
    std::vector<int> purchases;
    int runSeconds, from, to, longest;
  };
  // A wait belongs to the stretch when it ends after `from`, and it is cut at `to` or at the run's
  // end, whichever is earlier. With purchases at 10 and 150 and the stretch 100 to 200, the waits
  // are 150 - 10 = 140 and 200 - 150 = 50, so 140 is the longest.
  const std::vector<Case> cases = {
      {"from the start to the first purchase", {50, 60}, 100, 0, 100, 50},
      {"between two purchases", {10, 90, 100}, 200, 0, 100, 80},
      {"a wait that runs past the end of the stretch counts up to it", {10}, 1000, 0, 100, 90},
      {"a wait that began before the stretch counts in full", {10, 150}, 1000, 100, 200, 140},
      {"a wait that ends before the stretch is not its", {10, 90, 120, 130}, 1000, 100, 200, 70},
      {"the stretch ends with the run", {10}, 40, 0, 100, 30},
      {"no purchase at all", {}, 300, 0, 300, 300},
      {"a purchase at the stretch's end belongs to the next", {10, 100}, 1000, 0, 100, 90},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WithPurchasesAt(c.purchases, c.runSeconds).LongestWait(c.from, c.to), c.longest) << c.name;
}

TEST(BalanceReport, TheLongestWaitsAreGivenForEachBegunHour) {
  // The run of 7300 seconds begins a third hour, cut at its end. The waits are 3000 - 100 = 2900,
  // 7000 - 3700 = 3300 and 7300 - 7000 = 300.
  const StrategyReport report = WithPurchasesAt({100, 3000, 3700, 7000}, 7300);
  EXPECT_EQ(report.LongestWaitByHour(), (std::vector<int>{2900, 3300, 300}));
}

TEST(BalanceReport, EveryMineProducesOnlyWhenNoneIsMissing) {
  StrategyReport report;
  EXPECT_EQ(report.EveryMineProducingAt(), std::nullopt) << "a level without mines";
  // The last number is the second a mine began producing, and the latest one counts: 90, not 20. A
  // -1 there means it never did, which leaves the whole answer empty.
  report.mines = {{"A", 10, 1, 20}, {"B", 50, 30, 90}};
  EXPECT_EQ(report.EveryMineProducingAt(), 90);
  report.mines.push_back({"C", 100, -1, -1});
  EXPECT_EQ(report.EveryMineProducingAt(), std::nullopt);
}

TEST(BalanceReport, TheTablesGiveARowAMinuteAndEveryPurchaseForEachStrategy) {
  StrategyReport greedy;
  greedy.strategy = "greedy";
  greedy.seconds = 60;
  greedy.minutes = {{0, 30, 0, 0, 0, 0, 0, false}, {1, 45, 70, 64, 6, 2, 1, false}};
  greedy.purchases = {{0, "worker 1", 10}, {13, "mine Cell_0_4", 20}};
  StrategyReport returning;
  returning.strategy = "returning";
  // This report has no purchases, so it adds rows to the minutes table and none to the other.
  returning.minutes = {{0, 30, 0, 0, 0, 0, 0, false}, {1, 40, 12, 0, 12, 1, 0, true}};
  EXPECT_EQ(MinutesCsv({greedy, returning}),
            "strategy,minute,gold,earned,by_tap,by_manager,workers,mines_producing,away\n"
            "greedy,0,30,0,0,0,0,0,0\ngreedy,1,45,70,64,6,2,1,0\n"
            "returning,0,30,0,0,0,0,0,0\nreturning,1,40,12,0,12,1,0,1\n");
  EXPECT_EQ(PurchasesCsv({greedy, returning}),
            "strategy,second,what,price\ngreedy,0,worker 1,10\ngreedy,13,mine Cell_0_4,20\n");
}

// Below a day the seconds are shown, so 3725 is 1 hour, 2 minutes and 5 seconds. From days on, the
// clock part is hours and minutes.
TEST(BalanceReport, TheClockShowsMinutesThenHoursThenDays) {
  EXPECT_EQ(Clock(-1), "never");
  EXPECT_EQ(Clock(75), "1:15");
  EXPECT_EQ(Clock(3725), "1:02:05");
  EXPECT_EQ(Clock(2 * 86400 + 3 * 3600 + 4 * 60), "2d 3:04");
}

}  // namespace
}  // namespace Orvane::App::Balance
