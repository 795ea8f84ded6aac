/*
 * Drives one game second by second and writes what happens into the report. Play and Away move the
 * clock and call Sample after each step, while BuyAffordable records purchases between samples.
 * The report's last run entry is the current level, so it must exist before the first sample and
 * is added to at each fresh start. MeasureAwayShares later resumes the captured states and sets
 * their away income against the minute rows.
 */
#include "app/balance/StrategyRun.h"

#include <algorithm>

#include "app/balance/BalanceGame.h"
#include "app/balance/PurchaseOption.h"
#include "engine/core/GameObject.h"
#include "game/fresh_start/FreshStart.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/working_cells/MiningState.h"

namespace Orvane::App::Balance {

StrategyRun::StrategyRun(BalanceGame& game, StrategyReport& report) : game(game), report(report) {
  report.startGold = game.Gold();
  const auto* freshStart = game.View().freshStart;
  // This entry has to come before Sample, which reads the last run. Without a fresh start in the
  // level, income counts as 100 percent.
  report.runs.push_back({game.Second(), freshStart ? freshStart->IncomePercent() : 100, -1});
  Sample(false);
}

// The count covers this loop's own seconds; time that `act` spends in Away comes on top.
void StrategyRun::Play(int seconds, const std::function<void(StrategyRun&)>& act) {
  for (int i = 0; i < seconds && !failed; ++i) {
    if (act) act(*this);
    game.PlaySecond();
    Sample(false);
  }
}

bool StrategyRun::Away(int seconds, bool comesBack) {
  if (failed) return false;
  const std::int64_t before = game.Earned();
  if (!game.Reopen()) {
    failed = true;
    return false;
  }
  // Steps of at most 60 seconds: 150 becomes 60, 60 and 30. An absence begun on a whole minute
  // thus gets a row for each full step.
  for (int left = seconds; left > 0; left -= 60) {
    game.PlayAway(std::min(left, 60));
    Sample(true);
  }
  if (comesBack) report.returns.push_back({game.Second(), game.Earned() - before, 0});
  return true;
}

void StrategyRun::TapPiles() { game.TapPiles(); }

int StrategyRun::BuyAffordable(const std::function<bool(const PurchaseOption&)>& wanted) {
  int bought = 0;
  // The list is made once, but the gold is read again before each offer. With 100 gold and prices
  // 60, 50 and 40, the first leaves 40, the second is passed over and the third is bought. Offers
  // opened up by these purchases wait for the next call.
  for (const PurchaseOption& offer : PurchaseOptions(game)) {
    if (wanted && !wanted(offer)) continue;
    if (offer.price > game.Gold()) continue;
    if (!offer.buy()) continue;
    ++bought;
    report.purchases.push_back({game.Second(), offer.what, offer.price});
    if (offer.kind == PurchaseKind::FreshStart) {
      // The level is new: nothing else of this list is on offer any more.
      const auto* freshStart = game.View().freshStart;
      report.runs.push_back({game.Second(), freshStart ? freshStart->IncomePercent() : 100, -1});
      break;
    }
    if (offer.kind == PurchaseKind::Mine)
      for (MineEvent& mine : report.mines)
        if (mine.cell == offer.object && mine.boughtAt < 0) mine.boughtAt = game.Second();
  }
  return bought;
}

// The qualifier is needed: inside the class, the plain name finds this member, which takes no
// argument.
void StrategyRun::PlaceNewWorkers() { Balance::PlaceNewWorkers(game); }

void StrategyRun::Sample(bool away) {
  const int second = game.Second();
  report.seconds = second;
  const GameView& view = game.View();
  // The level's cells keep their order for the whole run, a restart from the save included.
  for (std::size_t i = report.mines.size(); i < view.cells.size(); ++i)
    report.mines.push_back({view.cells[i]->GetGameObject().Path(), view.cells[i]->PriceBuildMine(), -1, -1});
  int producing = 0;
  for (std::size_t i = 0; i < view.cells.size(); ++i) {
    if (!view.cells[i]->MiningState().IsActive()) continue;
    ++producing;
    if (report.mines[i].producingAt < 0) report.mines[i].producingAt = second;
  }
  // The time counts from the run's own start: begun at 3600 and complete at 4500 gives 900. A view
  // without cells is excluded, since zero of zero would pass.
  if (LevelRun& run = report.runs.back();
      run.everyMineProducingAt < 0 && !view.cells.empty() && producing == static_cast<int>(view.cells.size()))
    run.everyMineProducingAt = second - run.startSecond;
  if (Game::FreshStart::FreshStart* freshStart = view.freshStart; freshStart && freshStart->IsOffered()) {
    const std::int64_t after = freshStart->IncomePercentWith(freshStart->ProgressAfterFreshStart().shares);
    // Only a higher offer adds an entry, so 150, 150, 170 leaves two.
    if (report.freshStartOffers.empty() || after > report.freshStartOffers.back().second)
      report.freshStartOffers.emplace_back(second, after);
  }
  if (report.firstIncomeAt < 0 && game.Earned() > 0) {
    report.firstIncomeAt = second;
    report.firstIncomeGold = game.Earned();
  }
  // Everything above is checked at each sample; the rows and captures below need a whole minute.
  if (second % 60 != 0) return;
  const int minute = second / 60;
  report.minutes.push_back({minute, game.Gold(), game.Earned(), game.ByTap(), game.Earned() - game.ByTap(),
                            static_cast<int>(view.workers.size()), producing, away});
  if (!away && std::find(captureMinutes.begin(), captureMinutes.end(), minute) != captureMinutes.end())
    captured.emplace_back(minute, game.Capture());
}

std::vector<AwayShare> MeasureAwayShares(const Options& options, const StrategyRun& run, int seconds) {
  std::vector<AwayShare> shares;
  const StrategyReport& report = run.Report();
  auto earnedAt = [&](int minute) -> std::optional<std::int64_t> {
    for (const MinuteRow& row : report.minutes)
      if (row.minute == minute && !row.away) return row.earned;
    return std::nullopt;
  };
  for (const auto& [minute, saved] : run.captured) {
    const auto from = earnedAt(minute);
    const auto to = earnedAt(minute + seconds / 60);
    // Rows exist per minute only, so 630 seconds would be set against 600 seconds of play.
    if (!from || !to || seconds % 60 != 0) continue;
    auto away = BalanceGame::Resume(options, saved);
    if (!away) continue;
    away->PlayAway(seconds);
    shares.push_back({minute, seconds, away->Earned(), *to - *from});
  }
  return shares;
}

}  // namespace Orvane::App::Balance
