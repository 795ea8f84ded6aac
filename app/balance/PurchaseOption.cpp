/*
 * Lists what can be bought at this moment and gives cells to workers who have none. Each offer
 * pairs a label and a price read now with a closure that buys later, mostly by pressing the
 * widgets a player would press. The closures keep handles and look their objects up again when
 * called, so an offer whose object has gone returns false. StrategyRun works through the list from
 * front to back, which is why the fresh start, which replaces the level under all the other
 * offers, stands last.
 */
#include "app/balance/PurchaseOption.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/balance/BalanceGame.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "game/fresh_start/FreshStart.h"
#include "game/work_cells/MineLevels.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/storehouse_cell/StorehouseCell.h"
#include "game/work_cells/storehouse_cell/TransportLevels.h"
#include "game/work_cells/working_cells/BuildingMineState.h"
#include "game/work_cells/working_cells/MiningState.h"
#include "game/work_cells/working_cells/ReadyTunnelState.h"
#include "game/workers/Worker.h"
#include "game/workers/WorkersSpawner.h"
#include "ui/popups/FreshStartPopup.h"
#include "ui/widgets/FreshStartOffer.h"
#include "ui/widgets/MineUpgradeUi.h"
#include "ui/widgets/StoreHouseCellUi.h"
#include "ui/widgets/TransportUpgradeUi.h"
#include "ui/widgets/WorkingCellUi.h"

namespace Orvane::App::Balance {

using Game::WorkCells::WorkingCell;

std::vector<PurchaseOption> PurchaseOptions(BalanceGame& game) {
  const GameView& view = game.View();
  std::vector<PurchaseOption> offers;
  for (WorkingCell* cell : view.cells) {
    // A mine still being built is left out like a bought one, so a cell is offered only between
    // its tunnel being ready and its purchase.
    if (!cell->ReadyTunnelState().IsReadyTunnel() || cell->IsBuyMine() ||
        cell->BuildingMineState().IsBuildingInProgress())
      continue;
    Engine::Handle<WorkingCell> handle(cell);
    offers.push_back({PurchaseKind::Mine, "mine " + cell->GetGameObject().Name(), cell->PriceBuildMine(),
                      cell->GetGameObject().Path(), [handle] {
                        WorkingCell* live = handle.TryGet();
                        if (!live) return false;
                        // The tap shows the cell's buy button; the press lands on the widget.
                        live->OnPointerClick();
                        auto* widget = dynamic_cast<UI::Widgets::WorkingCellUi*>(&live->UiWidget());
                        // The tap above may not bring the button up; without this check the press
                        // would go to a button the player can't see.
                        if (!widget || !widget->IsBuildMineButtonShown()) return false;
                        widget->PressBuildMineButton();
                        // Success is read from the cell after the press, so a press the game
                        // refused counts as no purchase.
                        return live->IsBuyMine();
                      }});
  }
  if (auto* storehouse = view.storehouse; storehouse && storehouse->CanUpgradeFurther()) {
    Engine::Handle<Game::WorkCells::StorehouseCell::StorehouseCell> handle(storehouse);
    // The price of 0 passes a strategy's gold check even with an empty purse. The label names the
    // level to be reached: at level 1 it reads "storehouse level 2".
    offers.push_back({PurchaseKind::StorehouseUpgrade,
                      "storehouse level " + std::to_string(storehouse->CurrentLevel() + 1), 0,
                      storehouse->GetGameObject().Path(), [handle] {
                        auto* live = handle.TryGet();
                        if (!live) return false;
                        // The level is noted before the press because a rise in it is the only
                        // sign used here that the upgrade happened.
                        const std::int32_t before = live->CurrentLevel();
                        live->OnPointerClick(Engine::Input::PointerEventData{});
                        auto* widget = dynamic_cast<UI::Widgets::StoreHouseCellUi*>(&live->UiWidget());
                        if (!widget || !widget->IsUpgradeButtonShown()) return false;
                        widget->PressUpgradeButton();
                        return live->CurrentLevel() > before;
                      }});
  }
  if (auto* spawner = view.spawner) {
    Engine::Handle<Game::Workers::WorkersSpawner> handle(spawner);
    // One list holds a single worker offer, priced at the current spawn cost; a second worker
    // needs a new list. With two workers in the level the label is "worker 3".
    offers.push_back({PurchaseKind::Worker, "worker " + std::to_string(view.workers.size() + 1), spawner->SpawnCost(),
                      spawner->GetGameObject().Path(), [handle] {
                        auto* live = handle.TryGet();
                        return live && live->TrySpawnUnit();
                      }});
  }
  for (WorkingCell* cell : view.cells) {
    Game::WorkCells::MineLevels* levels = cell->Levels();
    if (!levels || !levels->CanLevelUp()) continue;
    Engine::Handle<Game::WorkCells::MineLevels> handle(levels);
    // The offer covers exactly one level, so a mine at level 11 is listed as "level 12" with the
    // price of that step alone.
    offers.push_back({PurchaseKind::MineLevel,
                      cell->GetGameObject().Name() + " level " + std::to_string(levels->Level() + 1),
                      levels->PriceOf(1), cell->GetGameObject().Path(), [handle] {
                        auto* live = handle.TryGet();
                        if (!live) return false;
                        // The press on the widget's upgrade where the level draws one.
                        const auto* cell = live->GetComponent<WorkingCell>();
                        auto* widget = cell ? cell->UiWidget().GetComponent<UI::Widgets::MineUpgradeUi>() : nullptr;
                        if (!widget) return live->TryBuyLevels(1);
                        // The widget is set to single levels before buying, so that the purchase
                        // matches the PriceOf(1) quoted in the offer, whatever mode was selected
                        // earlier.
                        widget->SelectMode(UI::Widgets::MineUpgradeUi::Mode::One);
                        return widget->Buy();
                      }});
  }
  if (auto* storehouse = view.storehouse) {
    using Track = Game::WorkCells::StorehouseCell::TransportLevels::Track;
    if (auto* transport = storehouse->GetComponent<Game::WorkCells::StorehouseCell::TransportLevels>()) {
      Engine::Handle<Game::WorkCells::StorehouseCell::TransportLevels> handle(transport);
      for (const Track track : {Track::Carry, Track::Walk}) {
        const std::int64_t price = transport->NextPrice(track);
        // A price at or above GOLD_LIMIT yields no offer for that track; the other track is still
        // looked at.
        if (price >= Game::WorkCells::GOLD_LIMIT) continue;
        offers.push_back({PurchaseKind::TransportLevel,
                          (track == Track::Carry ? "cart " : "boots ") + std::to_string(transport->Level(track) + 1),
                          price, storehouse->GetGameObject().Path(), [handle, track] {
                            auto* live = handle.TryGet();
                            if (!live) return false;
                            UI::Widgets::TransportUpgradeUi* widget = nullptr;
                            // Only direct children are searched. The first widget found is kept,
                            // and without one the level is bought from the transport itself.
                            for (const auto& child : live->GetGameObject().Children())
                              if (!widget) widget = child->GetComponent<UI::Widgets::TransportUpgradeUi>();
                            return widget ? widget->Buy(track) : live->TryBuyLevel(track);
                          }});
      }
    }
  }
  // An offer needs the widget as well as the game's consent, because the purchase starts from that
  // widget's popup.
  if (auto* freshStart = view.freshStart; freshStart && view.freshStartOffer && freshStart->IsOffered()) {
    const std::int64_t now = freshStart->IncomePercent();
    // Both figures are percentages. With 120 now and 180 after, the label reads "fresh start
    // x1.80", while the last value of the offer is the gain over today, 180 / 120 = 1.5.
    const std::int64_t after = freshStart->IncomePercentWith(freshStart->ProgressAfterFreshStart().shares);
    Engine::Handle<Game::FreshStart::FreshStart> source(freshStart);
    Engine::Handle<UI::Widgets::FreshStartOffer> offer(view.freshStartOffer);
    // The press on the storehouse's offer opens the confirmation; its confirm button asks.
    const auto buy = [&game, source, offer] {
      auto* liveOffer = offer.TryGet();
      UI::Popups::FreshStartPopup* popup = liveOffer ? liveOffer->Open() : nullptr;
      if (!popup) return false;
      popup->PressConfirmButton();
      const auto* live = source.TryGet();
      // Confirming only has to leave a request behind; StartOver then carries it out. Without a
      // request the game is not started over.
      if (!live || !live->IsRequested()) return false;
      return game.StartOver();
    };
    offers.push_back({PurchaseKind::FreshStart, fmt::format("fresh start x{:.2f}", static_cast<double>(after) / 100.0),
                      0, view.freshStartOffer->GetGameObject().Path(), buy,
                      static_cast<double>(after) / static_cast<double>(now)});
  }
  return offers;
}

// The candidate cells are gathered and sorted anew for each worker, so that one placed a moment
// ago counts when the next is sent. A worker whom no cell takes stays without one and is tried
// again on the next call.
void PlaceNewWorkers(BalanceGame& game) {
  const GameView& view = game.View();
  for (Game::Workers::Worker* worker : view.workers) {
    if (worker->HasWorkingCell()) continue;
    std::vector<WorkingCell*> open;
    for (WorkingCell* cell : view.cells)
      if (!cell->MiningState().IsActive()) open.push_back(cell);
    // The stable sort keeps the view's order among equals: cells A, B and C with 2, 0 and 0
    // workers are tried as B, C, A.
    std::stable_sort(open.begin(), open.end(), [](const WorkingCell* a, const WorkingCell* b) {
      return a->Workers().size() < b->Workers().size();
    });
    bool placed = false;
    for (WorkingCell* cell : open)
      if ((placed = cell->TryPlaceWorker(*worker))) break;
    // This pass also runs when unopened cells exist but all refused the worker, not just when
    // every mine produces.
    if (!placed)
      for (WorkingCell* cell : view.cells)
        if (cell->TryPlaceWorker(*worker)) break;
  }
}

}  // namespace Orvane::App::Balance
