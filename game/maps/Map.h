#pragma once
// The one place to look up the level's cells: by cell index, by world position, or as the list
// of working cells and the single storehouse. The lists are fixed when the map is built.
//
// A cell's index comes from where its transform stands; finding a cell by index relies on its
// hit shape covering the cell's centre. A level places each cell's transform inside the grid
// cell its hit shape covers.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "game/ILevel.h"
#include "game/maps/ICellLookup.h"
#include "game/work_cells/BaseWorkCell.h"

namespace Orvane::Game::WorkCells {
class WorkingCell;
}
namespace Orvane::Game::WorkCells::StorehouseCell {
class StorehouseCell;
}

namespace Orvane::Game::Maps {

class Map {
 public:
  using WorkingCell = WorkCells::WorkingCell;
  using StorehouseCell = WorkCells::StorehouseCell::StorehouseCell;

  // Throws std::runtime_error when the level has no storehouse; with several, the first in the
  // level's order is the storehouse. `grid` must outlive the map.
  Map(const ICellLookup& grid, const ILevel& level);

  const std::vector<Engine::Handle<WorkingCell>>& WorkingCells() const { return workingCells; }
  StorehouseCell& StorehousCell() const;
  glm::vec2 CellSize() const { return grid2D->CellSize(); }

  // A new list of the working cells that pass, in WorkingCells order.
  std::vector<Engine::Handle<WorkingCell>> GetWorkingCellsWhere(
      const std::function<bool(const WorkingCell&)>& whereFunc) const;

  // The T on the object standing on the cell; false and null when there is none.
  template <class T>
  bool TryGetCellByIndex(glm::ivec2 index, T*& cell) const {
    Engine::GameObject* object = grid2D->FindObjectByIndex(index);
    cell = object ? object->GetComponent<T>() : nullptr;
    return cell != nullptr;
  }
  // The position is snapped to its cell first, so any point inside a cell finds that cell.
  template <class T>
  bool TryGetCellByWorldPosition(const glm::vec3& worldPosition, T*& cell) const {
    return TryGetCellByIndex<T>(grid2D->ConvertWorldPositionToCellIndex(worldPosition), cell);
  }

  glm::vec3 GetWorldPositionByCell(const WorkCells::BaseWorkCell& cell) const;
  glm::ivec2 GetIndexesByCell(const WorkCells::BaseWorkCell& cell) const;

 private:
  const ICellLookup* grid2D;
  const std::vector<Engine::Handle<WorkCells::BaseWorkCell>>* cells;
  std::vector<Engine::Handle<WorkingCell>> workingCells;
  Engine::Handle<StorehouseCell> storehousCell;
};

}  // namespace Orvane::Game::Maps
