/*
 * Passes the mines, mine levels and transport levels on offer through one filter that keeps the
 * cheapest price above the player's gold. A single pass over the cells offers the mines and their
 * levels and also remembers the first storehouse, whose transport levels are offered after it.
 */
#include "game/NextPurchase.h"

#include "game/ILevel.h"
#include "game/work_cells/LevelPrice.h"
#include "game/work_cells/MineLevels.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/storehouse_cell/StorehouseCell.h"
#include "game/work_cells/storehouse_cell/TransportLevels.h"
#include "game/work_cells/working_cells/BuildingMineState.h"
#include "game/work_cells/working_cells/ReadyTunnelState.h"

namespace Orvane::Game {

std::optional<NextPurchase> FindNextPurchase(const ILevel& level, std::int64_t gold) {
  std::optional<NextPurchase> best;
  const auto consider = [&](const NextPurchase& offer) {
    // With 100 gold and prices of 100, 150 and 400, the first is already affordable and 150 wins.
    // A price at GOLD_LIMIT or above never counts.
    if (offer.price <= gold || offer.price >= WorkCells::GOLD_LIMIT) return;
    // On equal prices the earlier offer stays.
    if (!best || offer.price < best->price) best = offer;
  };
  std::int32_t number = 0;
  const WorkCells::StorehouseCell::StorehouseCell* storehouse = nullptr;
  for (const auto& handle : level.Cells()) {
    WorkCells::BaseWorkCell* base = handle.TryGet();
    if (!storehouse) storehouse = dynamic_cast<const WorkCells::StorehouseCell::StorehouseCell*>(base);
    auto* cell = dynamic_cast<WorkCells::WorkingCell*>(base);
    if (!cell) continue;
    // Counted before the checks below, so a mine keeps its number whether or not it has anything
    // on offer.
    ++number;
    if (!cell->IsBuyMine() && cell->ReadyTunnelState().IsReadyTunnel() &&
        !cell->BuildingMineState().IsBuildingInProgress())
      consider({NextPurchase::Kind::Mine, number, 0, cell->PriceBuildMine(), cell});
    if (const WorkCells::MineLevels* levels = cell->Levels(); levels && levels->CanLevelUp())
      consider({NextPurchase::Kind::MineLevel, number, levels->Level() + 1, levels->PriceOf(1), cell});
  }
  using Track = WorkCells::StorehouseCell::TransportLevels::Track;
  if (const auto* transport =
          storehouse ? storehouse->GetComponent<WorkCells::StorehouseCell::TransportLevels>() : nullptr) {
    consider(
        {NextPurchase::Kind::Cart, 0, transport->Level(Track::Carry) + 1, transport->NextPrice(Track::Carry), nullptr});
    consider(
        {NextPurchase::Kind::Boots, 0, transport->Level(Track::Walk) + 1, transport->NextPrice(Track::Walk), nullptr});
  }
  return best;
}

}  // namespace Orvane::Game
