/*
 * Runs scripted players over a level and turns what they did into report files, and optionally
 * into a pass or fail against the level's own targets. Both ways through the command end up in
 * RunStrategy, which starts a fresh game for each run, and then in WriteBalanceReport. Runs share
 * nothing but the options, and the first one that fails ends the command with exit code 1 before a
 * report is written.
 */
#include "app/BalanceRun.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>

#include <fmt/format.h>

#include "app/balance/BalanceGame.h"
#include "app/balance/BalancePlot.h"
#include "app/balance/BalanceStrategy.h"
#include "app/balance/PacingCheck.h"
#include "app/balance/PacingTargets.h"
#include "app/balance/StrategyRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/FileIo.h"

namespace Orvane::App {
namespace {

using namespace Balance;

// Every ten minutes from which the run plays on for ten more.
std::vector<int> AwayShareMinutesWithin(int seconds) {
  // 40 minutes (2400 s) give 10, 20 and 30, as 30 + 10 still fits exactly; less than 20 minutes
  // give none.
  std::vector<int> minutes;
  for (int minute = 10; (minute + 10) * 60 <= seconds; minute += 10) minutes.push_back(minute);
  return minutes;
}

// Searches depth first, an object before its children, so the first component found in that order
// wins. The pointer leads into the scene.
const PacingTargets* FindTargets(Engine::GameObject& object) {
  if (const auto* targets = object.GetComponent<PacingTargets>()) return targets;
  for (const auto& child : object.Children())
    if (const auto* targets = FindTargets(*child)) return targets;
  return nullptr;
}

// Returns a copy, which lets the caller release the game and still use the targets.
std::vector<PacingTarget> LevelTargets(BalanceGame& game) {
  for (const auto& root : game.Scene().Roots())
    if (const auto* targets = FindTargets(*root)) return targets->Targets();
  return {};
}

int CheckCommand(const Options& options) {
  auto game = BalanceGame::Start(options);
  if (!game) return 1;
  const std::vector<PacingTarget> targets = LevelTargets(*game);
  game.reset();
  if (targets.empty()) {
    std::printf("orvane: balance --check: %s has no pacing targets (a PacingTargets component with targets)\n",
                options.level.c_str());
    return 0;
  }
  const PacingRuns needed = RunsNeededBy(targets);
  std::vector<StrategyReport> reports;
  const StrategyReport* greedy = nullptr;
  const StrategyReport* returning = nullptr;
  // `greedy` and `returning` point into this vector, so it must not reallocate when the second
  // report is added.
  reports.reserve(2);
  if (needed.greedySeconds > 0) {
    // Each run gets its own copy of the options with only the length replaced by what the targets
    // need: 1800 s become 30 minutes.
    Options run = options;
    run.minutes = static_cast<float>(needed.greedySeconds) / 60.0f;
    if (!RunStrategy(run, *FindStrategy("greedy"), needed.awayShareMinutes, reports.emplace_back())) return 1;
    greedy = &reports.back();
  }
  if (needed.returningDays > 0.0) {
    Options run = options;
    run.days = static_cast<float>(needed.returningDays);
    if (!RunStrategy(run, *FindStrategy("returning"), {}, reports.emplace_back())) return 1;
    returning = &reports.back();
  }
  if (!WriteBalanceReport(options.out, reports)) return 1;
  int missed = 0;
  // A report stays null here when no target asked for its run.
  for (const PacingResult& result : CheckPacing(targets, greedy, returning)) {
    if (result.met) {
      std::printf("met: %s: expected %s, measured %s\n", result.what.c_str(), result.expected.c_str(),
                  result.measured.c_str());
    } else {
      ++missed;
      std::fprintf(stderr, "orvane: balance: missed: %s: expected %s, measured %s\n", result.what.c_str(),
                   result.expected.c_str(), result.measured.c_str());
    }
  }
  std::printf("%d of the level's pacing targets missed; the runs' report is in %s\n", missed, options.out.c_str());
  return missed > 0 ? 1 : 0;
}

}  // namespace

bool RunStrategy(const Options& options, const Strategy& strategy, const std::vector<int>& awayShareMinutes,
                 StrategyReport& report) {
  auto game = BalanceGame::Start(options);
  if (!game) return false;
  report = StrategyReport{};
  report.strategy = std::string(strategy.name);
  StrategyRun run(*game, report);
  // Has to be set before play starts, since the minutes are passed by while playing.
  run.captureMinutes = awayShareMinutes;
  strategy.play(run, options);
  if (run.Failed()) return false;
  // The end can only be kept while the game still exists, so this comes before the reset.
  if (options.keep && !game->Keep(*options.keep)) return false;
  game.reset();
  report.awayShares = MeasureAwayShares(options, run);
  return true;
}

bool WriteBalanceReport(const std::string& folder, const std::vector<StrategyReport>& reports) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::filesystem::path out(folder);
  // All three texts are built before the first is written. Writing stops at the first failure,
  // leaving the files already written in place.
  for (const auto& [file, text] :
       {std::pair{out / "balance.csv", MinutesCsv(reports)}, std::pair{out / "purchases.csv", PurchasesCsv(reports)},
        std::pair{out / "balance.md", ReportMarkdown(reports)}})
    if (const auto failure = Engine::Io::WriteFileAtomic(file, text)) {
      std::fprintf(stderr, "orvane: balance: %s\n", failure->c_str());
      return false;
    }
  // The plot's own error names the file and the reason.
  return DrawBalancePlot(reports, (out / "balance.png").string());
}

int BalanceCommand(const Options& options) {
  if (options.check) return CheckCommand(options);
  std::vector<const Strategy*> strategies;
  for (const std::string& name : options.strategies) strategies.push_back(FindStrategy(name));
  if (strategies.empty()) strategies.push_back(FindStrategy("greedy"));
  std::vector<StrategyReport> reports(strategies.size());
  for (std::size_t i = 0; i < strategies.size(); ++i) {
    // The length in seconds comes from days or minutes depending on the strategy: 7 days are
    // 604800 s, 40 minutes are 2400 s.
    const int seconds =
        static_cast<int>(std::lround(strategies[i]->byDays ? options.days * 86400.0 : options.minutes * 60.0));
    const std::vector<int> minutes = strategies[i]->awayShare ? AwayShareMinutesWithin(seconds) : std::vector<int>{};
    if (!RunStrategy(options, *strategies[i], minutes, reports[i])) return 1;
  }
  if (!WriteBalanceReport(options.out, reports)) return 1;
  std::fputs(ReportMarkdown(reports).c_str(), stdout);
  return 0;
}

}  // namespace Orvane::App
