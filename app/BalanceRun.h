#pragma once
// `orvane balance`: plays a level headless with one or more scripted players (strategies, see
// app/balance/BalanceStrategy.h) and reports the gold over time, every purchase, the waits
// between them and the away share, for tuning a level; with --check, measures the level's
// pacing targets (app/balance/PacingTargets.h) and exits 1 when one is missed.
//
// The report goes to options.out (out/balance by default): balance.md (the tables), balance.csv
// (a row a game minute for each strategy), purchases.csv and balance.png (the strategies side
// by side). Every run writes all four afresh.
#include <vector>

#include "app/CommandLine.h"
#include "app/balance/BalanceReport.h"

namespace Orvane::App {

namespace Balance {
struct Strategy;
}

// Plays `strategy` on options.level into `report`; with `awayShareMinutes`, measures the away
// share from those minutes of play; with options.keep, keeps the end as a saved game. False
// (with a line on stderr) when the level cannot start or the end cannot be kept.
bool RunStrategy(const Options& options, const Balance::Strategy& strategy, const std::vector<int>& awayShareMinutes,
                 Balance::StrategyReport& report);

// Writes the four files of the report into `folder`; false (with a line on stderr) on failure.
bool WriteBalanceReport(const std::string& folder, const std::vector<Balance::StrategyReport>& reports);

// The whole command; returns the exit code.
int BalanceCommand(const Options& options);

}  // namespace Orvane::App
