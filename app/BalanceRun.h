#pragma once
// `orvane balance`: plays a level headless with a simple greedy player and reports the gold
// over time and the moment each mine starts producing, for tuning a level's prices and times.
//
// The player acts once a game second through the game's own classes: it collects every pile
// (the cell's tap), buys a mine whose tunnel is ready once the gold covers its price (tap, then
// the cell's build-mine button), buys a worker whenever the spawner allows it, and places each
// worker without a cell into the accepting cell that is not mining yet and has the fewest
// workers.
#include <cstdint>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace Orvane::App {

struct BalanceSample {
  int second = 0;
  std::int64_t gold = 0;
  int workers = 0;
  int minesProducing = 0;
};

struct MineEvent {
  std::string cell;        // the cell's path in the scene
  std::int64_t price = 0;
  int boughtAt = -1;       // game second of the purchase; -1 for never
  int producingAt = -1;    // game second mining began; -1 for never
};

struct BalanceReport {
  std::vector<BalanceSample> samples;
  std::vector<MineEvent> mines;  // every working cell, in scene order
  std::vector<int> workerPurchases;  // game second of each worker bought
  std::int64_t firstWorkerCost = 0;
  std::int64_t startGold = 0;
  // The first second whose balance is above the second before: only income raises it.
  int firstIncomeAt = -1;
  std::int64_t firstIncomeGold = 0;
};

// Plays `options.level` for `options.minutes` of game time; false (with a line on stderr) when
// the level cannot start.
bool PlayBalance(const Options& options, BalanceReport& report);

// The report as CSV (one row a second) and as a Markdown table (milestones, then one row a minute).
std::string BalanceCsv(const BalanceReport& report);
std::string BalanceMarkdown(const BalanceReport& report);
// Draws gold over time with a marker at each mine's start into a PNG.
bool DrawBalancePlot(const BalanceReport& report, const std::string& file);

// The whole command: plays, writes balance.csv, balance.md and balance.png into options.out,
// prints the Markdown table; returns the exit code.
int BalanceCommand(const Options& options);

}  // namespace Orvane::App
