#pragma once
// The picture of a balance run: one panel per strategy, side by side, each with the gold earned
// so far, the part the manager brought and the balance over game time, a mark where each mine
// began producing, and the stretches the player was away shaded.
#include <string>
#include <vector>

#include "app/balance/BalanceReport.h"

namespace Orvane::App::Balance {

// Writes the PNG; false (with the reason on stderr) when it cannot be written.
bool DrawBalancePlot(const std::vector<StrategyReport>& reports, const std::string& file);

}  // namespace Orvane::App::Balance
