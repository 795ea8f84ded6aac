#include "app/balance/BalanceStrategy.h"

#include <algorithm>
#include <cmath>

#include "app/balance/BalanceGame.h"
#include "app/balance/StrategyRun.h"

namespace Orvane::App::Balance {
namespace {

int Seconds(double minutes) { return static_cast<int>(std::lround(minutes * 60.0)); }

}  // namespace

void PlayGreedySecond(StrategyRun& run) {
  run.TapPiles();
  run.BuyAffordable();
  run.PlaceNewWorkers();
}

const std::vector<Strategy>& Strategies() {
  static const std::vector<Strategy> strategies = {
      {"greedy", "taps every pile each second, buys everything it can afford, places each new worker",
       [](StrategyRun& run, const Options& options) { run.Play(Seconds(options.minutes), PlayGreedySecond); }, false,
       true},
      {"idle", "buys what greedy buys but never taps a pile: only the manager brings gold",
       [](StrategyRun& run, const Options& options) {
         run.Play(Seconds(options.minutes), [](StrategyRun& r) {
           r.BuyAffordable();
           r.PlaceNewWorkers();
         });
       }},
      {"returning", "plays greedy for 5 minutes, is away 4 hours, again and again",
       [](StrategyRun& run, const Options& options) {
         const int total = Seconds(options.days * 24.0 * 60.0);
         while (!run.Failed() && run.Game().Second() < total) {
           const int play = std::min(RETURNING_PLAY_SECONDS, total - run.Game().Second());
           run.Play(play, [](StrategyRun& r) {
             const std::size_t before = r.Report().purchases.size();
             PlayGreedySecond(r);
             if (!r.Report().returns.empty())
               r.Report().returns.back().purchases += static_cast<int>(r.Report().purchases.size() - before);
           });
           const int away = std::min(RETURNING_AWAY_SECONDS, total - run.Game().Second());
           // Away at the end of the run, he does not come back within it: no return to count.
           if (away > 0) run.Away(away, run.Game().Second() + away < total);
         }
       },
       true},
  };
  return strategies;
}

const Strategy* FindStrategy(std::string_view name) {
  for (const Strategy& strategy : Strategies())
    if (strategy.name == name) return &strategy;
  return nullptr;
}

std::string StrategyNames() {
  std::string names;
  for (const Strategy& strategy : Strategies()) {
    if (!names.empty()) names += ", ";
    names += strategy.name;
  }
  return names;
}

}  // namespace Orvane::App::Balance
