#pragma once
// Checks a level's pacing targets against the balance tool's runs: what each target needs
// played, and for each target (and each of its moments) the figure measured against its bounds.
#include <string>
#include <vector>

#include "app/balance/BalanceReport.h"
#include "app/balance/PacingTargets.h"

namespace Orvane::App::Balance {

// What the targets need played: greedy play for so long, the states to measure the away share
// from, and the returning player for so many days (0: not at all).
struct PacingRuns {
  int greedySeconds = 0;
  std::vector<int> awayShareMinutes;
  double returningDays = 0.0;
};
PacingRuns RunsNeededBy(const std::vector<PacingTarget>& targets);

struct PacingResult {
  std::string what;      // "away share from minute 30"
  std::string expected;  // "at least 0.5"
  std::string measured;  // "0.31"
  bool met = false;
};

// `greedy` and `returning` are the reports of the runs RunsNeededBy asked for (null where none).
std::vector<PacingResult> CheckPacing(const std::vector<PacingTarget>& targets, const StrategyReport* greedy,
                                      const StrategyReport* returning);

}  // namespace Orvane::App::Balance
