/*
 * Reads one storehouse level entry from the level data and switches its model to match the current
 * level.
 */
#include "game/work_cells/storehouse_cell/StoreHouseCellUpgradeInfo.h"

#include "engine/reflect/RecordFields.h"

namespace Orvane::Game::WorkCells::StorehouseCell {

// An entry that leaves its level out is level 1.
void DescribeRecord(Engine::RecordFields<StoreHouseCellUpgradeInfo>& r) {
  r.Field("level", &StoreHouseCellUpgradeInfo::level).Min(1).CountsUp();
  r.Field("model", &StoreHouseCellUpgradeInfo::model);
}

// Hides as well as shows: a level 2 entry called with 3 turns its model off.
void StoreHouseCellUpgradeInfo::UpdateModel(std::int32_t currenLevel) const {
  if (Engine::GameObject* shown = model.TryGet()) shown->SetActive(level == currenLevel);
}

}  // namespace Orvane::Game::WorkCells::StorehouseCell
