/*
 * Plays the balance tool's players second by second, from a fixed table that pairs a name with a
 * function driving a StrategyRun. A caller picks an entry through Strategies() or FindStrategy()
 * and calls its play, which hands the run a habit (what to do in one second) and the length to
 * keep it up. Greedy, idle and returning buy what they can afford and then place new workers;
 * guide instead looks up the scene's FirstRunGuide anew each second and acts on its hint.
 * Returning alternates play with time away until its days are used up or the run fails.
 */
#include "app/balance/BalanceStrategy.h"

#include <algorithm>
#include <cmath>

#include "app/balance/BalanceGame.h"
#include "app/balance/PurchaseOption.h"
#include "app/balance/StrategyRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/working_cells/MiningState.h"
#include "ui/guide/FirstRunGuide.h"
#include "ui/widgets/MineUpgradeUi.h"

namespace Orvane::App::Balance {
namespace {

// Rounds to the nearest second instead of cutting off: 2.51 minutes is 150.6 s and gives 151.
int Seconds(double minutes) { return static_cast<int>(std::lround(minutes * 60.0)); }

UI::Guide::FirstRunGuide* FindGuide(Engine::Scene& scene) {
  for (const auto& root : scene.Roots())
    for (UI::Guide::FirstRunGuide* guide : root->GetComponentsInChildren<UI::Guide::FirstRunGuide>(false)) return guide;
  return nullptr;
}

// The slash test keeps apart objects whose names merely begin alike: "Mine/Shaft/Sign" is within
// "Mine/Shaft", but "Mine/Shaft2" is not.
bool Within(const std::string& path, const std::string& root) {
  return path == root || (path.starts_with(root) && path.size() > root.size() && path[root.size()] == '/');
}

}  // namespace

bool GreedyWants(const PurchaseOption& offer) {
  return offer.kind != PurchaseKind::FreshStart || offer.incomeGain >= GREEDY_FRESH_START_GAIN;
}

// Taps come first so that gold they bring in at once can be spent in the same second; placing
// comes last so that workers just bought are placed too.
void PlayGreedySecond(StrategyRun& run) {
  run.TapPiles();
  run.BuyAffordable(GreedyWants);
  run.PlaceNewWorkers();
}

void PlayGreedySecondWithoutFreshStart(StrategyRun& run) {
  run.TapPiles();
  run.BuyAffordable([](const PurchaseOption& offer) { return offer.kind != PurchaseKind::FreshStart; });
  run.PlaceNewWorkers();
}

void PlayGuideSecond(StrategyRun& run) {
  UI::Guide::FirstRunGuide* guide = FindGuide(run.Game().Scene());
  const Engine::GameObject* target = guide ? guide->HintTarget() : nullptr;
  if (!target) return;
  using Action = UI::Guide::FirstRunGuide::Action;
  auto* cell = const_cast<Engine::GameObject*>(target)->GetComponent<Game::WorkCells::WorkingCell>();
  switch (guide->HintAction()) {
    case Action::Watch: return;
    case Action::Drag:
      if (Game::Workers::Worker* worker = guide->HintWorker(); worker && cell) cell->TryPlaceWorker(*worker);
      return;
    case Action::Tap:
    case Action::Press: break;
  }
  // A tap on a mine collects its pile; every other tap or press the guide asks for buys what it
  // points at (the hire button, a dug tunnel and its offer, the storehouse and its upgrade).
  if (cell && cell->MiningState().IsActive()) {
    // Returning here keeps a tap on an active mine from going on to the purchases below.
    run.Game().TapPiles(cell);
    return;
  }
  // The guide's press on a mine's level badge: the player opens it and buys the most levels the
  // gold covers, as its view offers.
  if (auto* upgrade = target->GetComponentInParent<UI::Widgets::MineUpgradeUi>()) {
    upgrade->SelectMode(UI::Widgets::MineUpgradeUi::Mode::Most);
    upgrade->Buy();
    return;
  }
  const std::string path = target->Path();
  // A worker offer is matched by the button the guide points at, not by path. Other offers match
  // when their object is the target or lies above it, so a hint at "Store/Badge" takes the offer
  // made for "Store".
  const bool hire = guide->settings.spawnButton && &guide->settings.spawnButton->GetGameObject() == target;
  run.BuyAffordable([&](const PurchaseOption& offer) {
    if (offer.kind == PurchaseKind::Worker) return hire;
    return Within(path, offer.object);
  });
}

const std::vector<Strategy>& Strategies() {
  static const std::vector<Strategy> strategies = {
      {"greedy", "taps every pile each second, buys everything it can afford, places each new worker",
       [](StrategyRun& run, const Options& options) { run.Play(Seconds(options.minutes), PlayGreedySecond); }, false,
       true},
      {"idle", "buys what greedy buys but never taps a pile: only the manager brings gold",
       [](StrategyRun& run, const Options& options) {
         run.Play(Seconds(options.minutes), [](StrategyRun& r) {
           r.BuyAffordable(GreedyWants);
           r.PlaceNewWorkers();
         });
       }},
      {"guide", "does only what the guide's line says, when it says it",
       [](StrategyRun& run, const Options& options) { run.Play(Seconds(options.minutes), PlayGuideSecond); }},
      {"returning", "plays greedy for 5 minutes, is away 4 hours, again and again",
       [](StrategyRun& run, const Options& options) {
         const int total = Seconds(options.days * 24.0 * 60.0);
         while (!run.Failed() && run.Game().Second() < total) {
           // Both stretches are cut to what is left of the run. One day is 86400 s: five rounds of
           // 300 + 14400 s reach 73500, play goes on to 73800, and the last absence is 12600 s,
           // ending the run without a return.
           const int play = std::min(RETURNING_PLAY_SECONDS, total - run.Game().Second());
           run.Play(play, [](StrategyRun& r) {
             const std::size_t before = r.Report().purchases.size();
             PlayGreedySecondWithoutFreshStart(r);
             // Purchases count toward the latest return, so those made before the first absence
             // belong to none.
             if (!r.Report().returns.empty())
               r.Report().returns.back().purchases += static_cast<int>(r.Report().purchases.size() - before);
           });
           const int away = std::min(RETURNING_AWAY_SECONDS, total - run.Game().Second());
           // Away at the end of the run, he does not come back within it: no return to count.
           if (away > 0) run.Away(away, run.Game().Second() + away < total);
         }
       },
       true},
  };
  return strategies;
}

// The name must match exactly. The pointer stays valid until the program ends, since it points
// into the static table.
const Strategy* FindStrategy(std::string_view name) {
  for (const Strategy& strategy : Strategies())
    if (strategy.name == name) return &strategy;
  return nullptr;
}

std::string StrategyNames() {
  std::string names;
  for (const Strategy& strategy : Strategies()) {
    if (!names.empty()) names += ", ";
    names += strategy.name;
  }
  return names;
}

}  // namespace Orvane::App::Balance
