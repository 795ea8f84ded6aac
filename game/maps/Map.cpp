/*
 * Sorts the level's cells by runtime type once, in the constructor, and answers later lookups from
 * the result. Filtering walks the stored list of working cells, while position and index queries
 * go to the grid and use the cell's transform as it stands at the time of the call.
 */
#include "game/maps/Map.h"

#include <stdexcept>
#include <string>

#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/storehouse_cell/StorehouseCell.h"

namespace Orvane::Game::Maps {

Map::Map(const ICellLookup& grid, const ILevel& level) : grid2D(&grid), cells(&level.Cells()) {
  for (const auto& cell : *cells) {
    // A handle that yields no object is skipped, so it can neither be listed nor serve as the
    // storehouse.
    WorkCells::BaseWorkCell* base = cell.TryGet();
    if (!base) continue;
    if (auto* working = dynamic_cast<WorkingCell*>(base))
      workingCells.emplace_back(working);
    else if (auto* storehouse = dynamic_cast<StorehouseCell*>(base); storehouse && !storehousCell.IsSet())
      storehousCell = Engine::Handle<StorehouseCell>(storehouse);
  }
  if (!storehousCell.IsSet())
    throw std::runtime_error("the level's map cannot be built: none of its " + std::to_string(cells->size()) +
                             " cells is a StorehouseCell (a level needs exactly one)");
}

Map::StorehouseCell& Map::StorehousCell() const { return storehousCell.Get(); }

std::vector<Engine::Handle<Map::WorkingCell>> Map::GetWorkingCellsWhere(
    const std::function<bool(const WorkingCell&)>& whereFunc) const {
  std::vector<Engine::Handle<WorkingCell>> passed;
  for (const auto& cell : workingCells)
    if (whereFunc(cell.Get())) passed.push_back(cell);
  return passed;
}

// The result is the position the grid gives for the cell, not the transform's own, so an
// off-centre transform is snapped.
glm::vec3 Map::GetWorldPositionByCell(const WorkCells::BaseWorkCell& cell) const {
  return grid2D->ConvertCellIndexToCellWorldPosition(
      grid2D->ConvertWorldPositionToCellIndex(cell.GetTransform().Position()));
}

glm::ivec2 Map::GetIndexesByCell(const WorkCells::BaseWorkCell& cell) const {
  return grid2D->ConvertWorldPositionToCellIndex(GetWorldPositionByCell(cell));
}

}  // namespace Orvane::Game::Maps
