// The balance tool's cost on the shipped level, per game hour of each player (aim: an hour of
// greedy or idle play within 1 s, a day of returning play within 5 s), and the level's whole
// pacing check (aim: within 5 s, for CI's two cores).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/BalanceRun.h"
#include "app/CommandLine.h"
#include "app/balance/BalanceStrategy.h"
#include "support/SavedGames.h"

namespace {

using namespace Orvane;

App::Options DefaultLevel() {
  App::Options options;
  options.level = Testing::DefaultLevelFolder();
  return options;
}

void Play(benchmark::State& state, const std::string& strategy, double gameHours) {
  App::Options options = DefaultLevel();
  options.minutes = static_cast<float>(gameHours * 60.0);
  options.days = static_cast<float>(gameHours / 24.0);
  double seconds = 0.0;
  std::int64_t earned = 0;
  for (auto _ : state) {
    App::Balance::StrategyReport report;
    const auto start = std::chrono::steady_clock::now();
    if (!App::RunStrategy(options, *App::Balance::FindStrategy(strategy), {}, report)) {
      state.SkipWithError("the default level did not start");
      return;
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    earned = report.minutes.empty() ? 0 : report.minutes.back().earned;
  }
  state.counters["ms_per_game_hour"] = 1000.0 * seconds / static_cast<double>(state.iterations()) / gameHours;
  state.counters["gold_earned"] = static_cast<double>(earned);
}

void BM_Balance_GreedyHour(benchmark::State& state) { Play(state, "greedy", 1.0); }
BENCHMARK(BM_Balance_GreedyHour)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Balance_IdleHour(benchmark::State& state) { Play(state, "idle", 1.0); }
BENCHMARK(BM_Balance_IdleHour)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Balance_ReturningDay(benchmark::State& state) { Play(state, "returning", 24.0); }
BENCHMARK(BM_Balance_ReturningDay)->Iterations(1)->Unit(benchmark::kMillisecond);

// What `orvane balance --check` plays on the shipped level: 50 minutes of greedy play and four
// stretches of ten minutes away from the saved game.
void BM_Balance_DefaultLevelCheck(benchmark::State& state) {
  App::Options options = DefaultLevel();
  options.minutes = 50.0f;
  for (auto _ : state) {
    App::Balance::StrategyReport report;
    if (!App::RunStrategy(options, *App::Balance::FindStrategy("greedy"), {10, 20, 30, 40}, report)) {
      state.SkipWithError("the default level did not start");
      return;
    }
    benchmark::DoNotOptimize(report.awayShares.size());
  }
}
BENCHMARK(BM_Balance_DefaultLevelCheck)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
