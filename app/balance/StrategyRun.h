#pragma once
// One strategy's run of a level: the game, the report it writes a second and a minute at a
// time, and the habits strategies are made of (tapping the piles, buying what the gold covers,
// placing new workers, leaving for a while). A strategy is a schedule of these.
#include <functional>
#include <utility>
#include <vector>

#include "app/CommandLine.h"
#include "app/balance/BalanceReport.h"
#include "game/save_game/SavedGame.h"

namespace Orvane::App::Balance {

class BalanceGame;
struct PurchaseOption;

class StrategyRun {
 public:
  // `game` has just started (or been restored); the run's report starts with its state.
  StrategyRun(BalanceGame& game, StrategyReport& report);

  // Plays `seconds` of game time; `act` runs at the start of each game second.
  void Play(int seconds, const std::function<void(StrategyRun&)>& act);
  // Leaves for `seconds` as a player does: the game saved and started again from the save, the
  // time played through by the game's own away play (a row a minute), and the return recorded
  // unless the run ends there (`comesBack` false). False, and the run is over, when the game
  // could not be started again.
  bool Away(int seconds, bool comesBack = true);
  bool Failed() const { return failed; }

  // Habits. Taps every producing pile.
  void TapPiles();
  // Buys every offer the balance covers, in the order offered, each at most once; `wanted`
  // (when given) picks which offers the strategy takes. Returns how many were bought.
  int BuyAffordable(const std::function<bool(const PurchaseOption&)>& wanted = nullptr);
  void PlaceNewWorkers();

  BalanceGame& Game() { return game; }
  StrategyReport& Report() { return report; }
  const StrategyReport& Report() const { return report; }

  // The state at these minutes of play is kept, for measuring the away share from there.
  std::vector<int> captureMinutes;
  std::vector<std::pair<int, Game::SaveGame::SavedGame>> captured;

 private:
  void Sample(bool away);

  BalanceGame& game;
  StrategyReport& report;
  bool failed = false;
};

// For each state captured at minute M: `seconds` away from there through the saved game and the
// game's own away play, against what the run earned from M to M + seconds. Captures the run did
// not play on from for that long are left out.
std::vector<AwayShare> MeasureAwayShares(const Options& options, const StrategyRun& run, int seconds = 600);

}  // namespace Orvane::App::Balance
