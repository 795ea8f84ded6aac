#pragma once
// What one strategy's run of a level showed: the gold a game minute, every purchase, when each
// mine began producing, and (for a player who leaves) what each return found. The run writes it;
// the tables, the checks of the pacing targets and the picture read it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Orvane::App::Balance {

struct MinuteRow {
  int minute = 0;
  std::int64_t gold = 0;
  std::int64_t earned = 0;     // all gold added so far
  std::int64_t byTap = 0;      // of it, what the player's taps brought
  std::int64_t byManager = 0;  // and what the manager brought
  int workers = 0;
  int minesProducing = 0;
  bool away = false;  // the player was away during this minute
};

struct Purchase {
  int second = 0;
  std::string what;
  std::int64_t price = 0;
};

struct MineEvent {
  std::string cell;  // the cell's path in the scene
  std::int64_t price = 0;
  int boughtAt = -1;     // game second of the purchase; -1 for never
  int producingAt = -1;  // first game second it was seen producing; -1 for never
};

// From the greedy player's state at `minute`: what ten minutes (or `seconds`) away earn, against
// what he earned by playing on for as long.
struct AwayShare {
  int minute = 0;
  int seconds = 600;
  std::int64_t awayEarned = 0;
  std::int64_t playedEarned = 0;
  double Share() const {
    return playedEarned > 0 ? static_cast<double>(awayEarned) / static_cast<double>(playedEarned) : 0.0;
  }
};

// A returning player's return: when, and whether the play that followed found anything to buy.
struct Return {
  int second = 0;
  std::int64_t earnedAway = 0;
  int purchases = 0;
};

struct StrategyReport {
  std::string strategy;
  int seconds = 0;  // game time the run covered
  std::int64_t startGold = 0;
  std::vector<MinuteRow> minutes;  // minute 0 (the start) to the last whole minute
  std::vector<Purchase> purchases;
  std::vector<MineEvent> mines;  // every working cell, in the scene's order
  std::vector<AwayShare> awayShares;
  std::vector<Return> returns;
  // The first second whose balance rose above the start's, and by how much: only income raises it.
  int firstIncomeAt = -1;
  std::int64_t firstIncomeGold = 0;

  // The longest wait without a purchase that ends in, or runs through, [fromSecond, toSecond):
  // from the purchase before (or the start) to the next (or to toSecond, or the end of the run).
  int LongestWait(int fromSecond, int toSecond) const;
  // One figure per begun hour of the run.
  std::vector<int> LongestWaitByHour() const;
  // The second the last mine began producing, when every mine did; nothing otherwise.
  std::optional<int> EveryMineProducingAt() const;
};

// balance.csv: one row a game minute for each strategy.
std::string MinutesCsv(const std::vector<StrategyReport>& reports);
// purchases.csv: every purchase of each strategy.
std::string PurchasesCsv(const std::vector<StrategyReport>& reports);
// balance.md: for each strategy its milestones, the longest waits, the away share and one row a
// minute (a row an hour for runs of more than a day).
std::string ReportMarkdown(const std::vector<StrategyReport>& reports);

// "12:05" for a game second; "never" for a negative one.
std::string Clock(int seconds);

}  // namespace Orvane::App::Balance
