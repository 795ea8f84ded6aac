#pragma once
// The players the balance tool knows, by name. A strategy is a schedule of the habits of
// StrategyRun: what it does each second of play, and when it leaves. A new strategy is one more
// entry in Strategies().
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"

namespace Orvane::App::Balance {

class StrategyRun;

struct Strategy {
  std::string_view name;
  // One line for --help and the report.
  std::string_view summary;
  // Plays the whole run; `options.minutes` or `options.days` say how long.
  std::function<void(StrategyRun&, const Options&)> play;
  // Whether its length is --days (else --minutes).
  bool byDays = false;
  // Whether its report measures the away share from its play (every ten minutes).
  bool awayShare = false;
};

const std::vector<Strategy>& Strategies();
// Null for a name no strategy has.
const Strategy* FindStrategy(std::string_view name);
// "greedy, idle, returning".
std::string StrategyNames();

// The greedy player's second: every pile tapped, everything affordable bought, new workers placed.
void PlayGreedySecond(StrategyRun& run);

// The guided player's second: what the guide's line asks, and nothing else. Levels bought on a
// mine's badge go through its view (the most the gold covers) and are not in the purchase list.
void PlayGuideSecond(StrategyRun& run);

// The returning player's rhythm.
inline constexpr int RETURNING_PLAY_SECONDS = 5 * 60;
inline constexpr int RETURNING_AWAY_SECONDS = 4 * 60 * 60;

}  // namespace Orvane::App::Balance
