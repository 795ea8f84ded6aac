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
struct PurchaseOption;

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
// A fresh start he takes once it multiplies his income by GREEDY_FRESH_START_GAIN or more (the
// first one at ×1.5, then at 1.5 times the multiplier he has): sooner, the run it costs is worth
// less than the income it brings; later, he waits on a level that has nothing left to buy.
void PlayGreedySecond(StrategyRun& run);
inline constexpr double GREEDY_FRESH_START_GAIN = 1.5;
// The same without a fresh start: the returning player's second. Five minutes of play are too
// few to bring a new run to where the manager earns while he is away; taken even as he comes
// back, a fresh start leaves him four hours of a young run (its away share measured 0.06).
void PlayGreedySecondWithoutFreshStart(StrategyRun& run);
// Whether the greedy player takes `offer` when the gold covers it.
bool GreedyWants(const PurchaseOption& offer);

// The guided player's second: what the guide's line asks, and nothing else. Levels bought on a
// mine's badge go through its view (the most the gold covers) and are not in the purchase list.
void PlayGuideSecond(StrategyRun& run);

// The returning player's rhythm.
inline constexpr int RETURNING_PLAY_SECONDS = 5 * 60;
inline constexpr int RETURNING_AWAY_SECONDS = 4 * 60 * 60;

}  // namespace Orvane::App::Balance
