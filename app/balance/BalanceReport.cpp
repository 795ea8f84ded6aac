/*
 * Turns finished strategy reports into text: two CSV tables and a Markdown report, with the
 * figures derived from the purchases and mines on the way. Times are whole game seconds, and a
 * negative one stands for something that did not happen, which Clock writes as "never".
 * ReportMarkdown puts one section per strategy together from the milestones, the waits by hour,
 * the optional away and return parts, and the rows over time. Nothing here changes a report.
 */
#include "app/balance/BalanceReport.h"

#include <algorithm>

#include <fmt/format.h>

namespace Orvane::App::Balance {

// The form follows the length: 65 gives 1:05, 3725 gives 1:02:05, and 90061 gives 1d 1:01, where
// the seconds are dropped. The same form thus means minutes and seconds below an hour but hours
// and minutes after a day count.
std::string Clock(int seconds) {
  if (seconds < 0) return "never";
  if (seconds >= 24 * 3600)
    return fmt::format("{}d {}:{:02}", seconds / 86400, seconds % 86400 / 3600, seconds % 3600 / 60);
  if (seconds >= 3600) return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
  return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

// A wait belongs to the window in which it ends and counts there in full, even if it began
// earlier. With purchases at 100 and 4000 in a run of 5000 seconds, the window from 3600 to 7200
// gives 3900, not 400. Purchases must be in order of time, as the loop stops at the first one past
// the window.
int StrategyReport::LongestWait(int fromSecond, int toSecond) const {
  const int end = std::min(toSecond, seconds);
  int longest = 0;
  int last = 0;  // the start of play counts as the moment the first wait begins
  for (const Purchase& purchase : purchases) {
    if (purchase.second >= end) break;
    if (purchase.second >= fromSecond) longest = std::max(longest, purchase.second - last);
    last = purchase.second;
  }
  // The wait still open at the window's end counts too, so a window without purchases reports the
  // time since the last one before it.
  if (end > fromSecond) longest = std::max(longest, end - last);
  return longest;
}

std::vector<int> StrategyReport::LongestWaitByHour() const {
  std::vector<int> hours;
  // A last hour that is cut short gets its own entry: 5400 seconds give two, the second ending at
  // 5400. A run of zero seconds gives none.
  for (int from = 0; from < seconds; from += 3600) hours.push_back(LongestWait(from, from + 3600));
  return hours;
}

std::optional<int> StrategyReport::EveryMineProducingAt() const {
  if (mines.empty()) return std::nullopt;
  int last = 0;
  for (const MineEvent& mine : mines) {
    // One mine that never produced leaves the whole question without an answer, as does a level
    // without mines; otherwise the latest start counts.
    if (mine.producingAt < 0) return std::nullopt;
    last = std::max(last, mine.producingAt);
  }
  return last;
}

std::optional<int> StrategyReport::FreshStartOfferedAt(std::int64_t percent) const {
  // Takes the first match in list order, which is the earliest only while the offers are kept in
  // order of time.
  for (const auto& [second, offered] : freshStartOffers)
    if (offered >= percent) return second;
  return std::nullopt;
}

std::string MinutesCsv(const std::vector<StrategyReport>& reports) {
  // The column names must stay in step with the order of the arguments below.
  std::string text = "strategy,minute,gold,earned,by_tap,by_manager,workers,mines_producing,away\n";
  for (const StrategyReport& report : reports)
    for (const MinuteRow& row : report.minutes)
      text += fmt::format("{},{},{},{},{},{},{},{},{}\n", report.strategy, row.minute, row.gold, row.earned, row.byTap,
                          row.byManager, row.workers, row.minesProducing, row.away ? 1 : 0);
  return text;
}

std::string PurchasesCsv(const std::vector<StrategyReport>& reports) {
  std::string text = "strategy,second,what,price\n";
  for (const StrategyReport& report : reports)
    for (const Purchase& purchase : report.purchases)
      text += fmt::format("{},{},{},{}\n", report.strategy, purchase.second, purchase.what, purchase.price);
  return text;
}

namespace {

// Builds the table for one strategy. What never happened keeps its row, so the tables of different
// strategies can be compared line by line.
std::string Milestones(const StrategyReport& report) {
  std::string text = "| milestone | game time | detail |\n|---|---|---|\n";
  text += fmt::format("| start | 0:00 | {} gold |\n", report.startGold);
  const auto firstWorker = std::find_if(report.purchases.begin(), report.purchases.end(),
                                        [](const Purchase& p) { return p.what.starts_with("worker"); });
  if (firstWorker == report.purchases.end())
    text += "| first worker | never | |\n";
  else
    text += fmt::format("| first worker | {} | cost {} |\n", Clock(firstWorker->second), firstWorker->price);
  if (report.firstIncomeAt < 0)
    text += "| first gold earned | never | |\n";
  else
    text += fmt::format("| first gold earned | {} | {} gold |\n", Clock(report.firstIncomeAt), report.firstIncomeGold);
  // Stays at -1 when no worker was bought, which Clock turns into "never".
  int workers = 0, lastWorker = -1;
  for (const Purchase& purchase : report.purchases)
    if (purchase.what.starts_with("worker")) {
      ++workers;
      lastWorker = purchase.second;
    }
  text += fmt::format("| workers bought | {} | {} in all |\n", Clock(lastWorker), workers);
  for (const MineEvent& mine : report.mines)
    text += fmt::format("| mine {} | {} | price {}, bought {} |\n", mine.cell, Clock(mine.producingAt), mine.price,
                        Clock(mine.boughtAt));
  const auto every = report.EveryMineProducingAt();
  text +=
      fmt::format("| every mine producing | {} | {} cells |\n", every ? Clock(*every) : "never", report.mines.size());
  // After a fresh start, each run of the level again.
  for (std::size_t i = 1; i < report.runs.size(); ++i) {
    // The first entry is the run before any fresh start, so entry 1 is printed as fresh start 1
    // and as run 2. `everyMineProducingAt` counts from the run's own start: with a start at 7200
    // and a value of 1800 the row shows 2:30:00, and 30:00 after its start.
    const LevelRun& run = report.runs[i];
    text += fmt::format("| fresh start {} | {} | income x{:.2f} |\n", i, Clock(run.startSecond),
                        static_cast<double>(run.incomePercent) / 100.0);
    // The sign is tested before adding, because a start of 7200 plus -1 would pass for a real
    // time.
    text += fmt::format("| every mine producing in run {} | {} | {} after its start |\n", i + 1,
                        run.everyMineProducingAt < 0 ? "never" : Clock(run.startSecond + run.everyMineProducingAt),
                        Clock(run.everyMineProducingAt));
  }
  return text;
}

}  // namespace

std::string ReportMarkdown(const std::vector<StrategyReport>& reports) {
  std::string text;
  for (const StrategyReport& report : reports) {
    if (!text.empty()) text += "\n";
    text += fmt::format("## {} ({} of game time)\n\n", report.strategy, Clock(report.seconds));
    text += Milestones(report);
    const std::vector<int> waits = report.LongestWaitByHour();
    text += "\n| hour | longest wait between purchases |\n|---|---|\n";
    // Hours are numbered from 1, so the first row covers seconds 0 to 3599.
    for (std::size_t hour = 0; hour < waits.size(); ++hour)
      text += fmt::format("| {} | {} |\n", hour + 1, Clock(waits[hour]));
    if (!report.awayShares.empty()) {
      text += "\n| from minute | 10 minutes away earn | playing on earns | away share |\n|---|---|---|---|\n";
      for (const AwayShare& share : report.awayShares)
        text += fmt::format("| {} | {} | {} | {:.2f} |\n", share.minute, share.awayEarned, share.playedEarned,
                            share.Share());
    }
    if (!report.returns.empty()) {
      int empty = 0;
      // The comparison adds 1 for each return without a purchase.
      for (const Return& back : report.returns) empty += back.purchases == 0;
      text += fmt::format("\n{} returns; {} of them found nothing to buy", report.returns.size(), empty);
      const auto firstEmpty = std::find_if(report.returns.begin(), report.returns.end(),
                                           [](const Return& back) { return back.purchases == 0; });
      if (firstEmpty != report.returns.end()) text += fmt::format(", the first at {}", Clock(firstEmpty->second));
      text += ".\n";
    }
    // A long run gets a row an hour, a short one a row a minute.
    const int every = report.seconds > 24 * 3600 ? 60 : 1;
    text += fmt::format(
        "\n| {} | gold | earned | by tap | by manager | workers | mines producing |\n"
        "|---|---|---|---|---|---|---|\n",
        every == 1 ? "minute" : "hour");
    // In an hourly table only rows on a full hour are shown, minute 120 as hour 2. Their "(away)"
    // mark tells of that one row, not of the whole hour.
    for (const MinuteRow& row : report.minutes)
      if (row.minute % every == 0)
        text += fmt::format("| {}{} | {} | {} | {} | {} | {} | {} |\n", row.minute / every, row.away ? " (away)" : "",
                            row.gold, row.earned, row.byTap, row.byManager, row.workers, row.minesProducing);
  }
  return text;
}

}  // namespace Orvane::App::Balance
