// Level validation of the grid and its cells: the grid has cells of a size above 0, and every
// cell of a level stands on its own cell of the level's grid and carries a hit shape that the
// grid's lookup finds at that cell's centre.
#include <fmt/format.h>
#include "game/GameLevelChecks.h"

#include <map>
#include <utility>

#include "engine/level/LevelChecks.h"
#include "engine/physics/HitShape2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "game/LoadedLevelCells.h"
#include "game/grids/Grid2D.h"
#include "navigation/PointText.h"

namespace Orvane::Game::Grids {
namespace {

std::string IndexText(glm::ivec2 index) { return fmt::format("({}, {})", index.x, index.y); }

// Clamping the two most extreme indexes yields the corners of the valid range, so the text follows
// the same rule as IsIndexOutBorder. A 3 by 3 grid gives columns -1..1, rows 0..2; four columns
// give -1..2.
std::string RangeText(const Grid2D& grid) {
  const glm::ivec2 low = grid.ClampIndexBySize({INT32_MIN, INT32_MIN});
  const glm::ivec2 high = grid.ClampIndexBySize({INT32_MAX, INT32_MAX});
  return fmt::format("columns {}..{}, rows {}..{}", low.x, high.x, low.y, high.y);
}

// The conversions divide by the cell size and the range needs at least one cell.
bool CheckSizes(const Grid2D& grid, Engine::LevelCheckReport& report) {
  bool valid = true;
  const glm::ivec2 size = grid.GridSize();
  if (!(size.x >= 1 && size.y >= 1)) {
    report.Error(grid.GetGameObject(), "Grid2D.gridSize",
                 fmt::format("expected at least one column and one row, got [{}, {}]", size.x, size.y));
    valid = false;
  }
  const glm::vec2 cellSize = grid.CellSize();
  // Written as a negated test so that a NaN size, which is never above 0, is refused too. A grid
  // size error does not return early, so one run can report both settings.
  if (!(cellSize.x > 0.0f && cellSize.y > 0.0f)) {
    report.Error(grid.GetGameObject(), "Grid2D.cellSize",
                 fmt::format("expected a width and a height above 0, got [{}, {}]", cellSize.x, cellSize.y));
    valid = false;
  }
  return valid;
}

// Maps each index inside the grid to the first work cell found there. Later ones on the same index
// are reported against that first one: with three cells on (1, 2), the second and the third both
// name the first.
void CheckPlaces(const Grid2D& grid, const LoadedLevelCells& entry, Engine::LevelCheckReport& report) {
  std::map<std::pair<int, int>, const WorkCells::BaseWorkCell*> taken;
  for (const WorkCells::BaseWorkCell* cell : entry.cells) {
    const Engine::GameObject& object = cell->GetGameObject();
    const glm::ivec2 index = grid.ConvertWorldPositionToCellIndex(cell->GetTransform().Position());
    if (grid.IsIndexOutBorder(index)) {
      report.Error(
          object, "position",
          "expected a place on the level's grid (" + RangeText(grid) + "), stands in cell " + IndexText(index));
      // Skipping the map here means two work cells at the same place off the grid get a range
      // error each, without another one for sharing.
      continue;
    }
    const auto [it, added] = taken.emplace(std::make_pair(index.x, index.y), cell);
    if (!added)
      report.Error(object, "position",
                   "expected a grid cell of its own, shares cell " + IndexText(index) + " with " +
                       it->second->GetGameObject().Path());
  }
}

// Places every cell's hit shapes in a world of the check's own and asks, as the grid does, what
// covers each cell's centre.
void CheckHitShapes(const Grid2D& grid, const LoadedLevelCells& entry, Engine::LevelCheckReport& report) {
  Engine::PhysicsWorld2D world;
  for (const WorkCells::BaseWorkCell* cell : entry.cells)
    for (Engine::HitShape2D* shape : cell->GetGameObject().GetComponents<Engine::HitShape2D>()) {
      if (!shape->HitLayer()) continue;  // the loader has refused its layer name already
      // The shape's own address goes in as the tag that OverlapPoint later writes to found, which
      // is what lets covers recognise it.
      shape->CreateIn(world, shape);
    }

  const std::uint32_t mask = grid.ObjectLayerMask();
  for (const WorkCells::BaseWorkCell* cell : entry.cells) {
    const Engine::GameObject& object = cell->GetGameObject();
    const auto shapes = object.GetComponents<Engine::HitShape2D>();
    const glm::ivec2 index = grid.ConvertWorldPositionToCellIndex(cell->GetTransform().Position());
    // The index is not range-tested here, so a work cell off the grid is still checked, at the
    // centre of the grid cell it stands in.
    const glm::vec3 centre = grid.ConvertCellIndexToCellWorldPosition(index);
    const std::string where =
        "the centre " + Navigation::PointText(glm::vec2(centre)) + " of its grid cell " + IndexText(index);
    if (shapes.empty()) {
      report.Error(object, "HitShape2D", "expected a HitShape2D covering " + where);
      continue;
    }
    // True when one of this work cell's own shapes is found at the centre on the given layers. A
    // neighbour's shape reaching over the point does not count, hence the comparison by address.
    const auto covers = [&](std::uint32_t layers) {
      void* found[16];
      const int count = world.OverlapPoint(glm::vec2(centre), layers, found);
      for (int i = 0; i < count; ++i)
        for (const Engine::HitShape2D* shape : shapes)
          if (found[i] == shape) return true;
      return false;
    };
    if (covers(mask)) continue;
    // Asking again over all layers separates the causes: a hit now means a shape reaches the
    // centre but on a layer outside the mask, a miss means none of the placed shapes was found
    // there. The message names the first shape's layer, or -1 if that shape has none.
    if (covers(Engine::Layers::ALL_LAYERS))
      report.Error(object, "HitShape2D.layer",
                   fmt::format("expected a layer that the grid's objectLayerMask sees, got layer {}",
                               shapes.front()->HitLayer().value_or(-1)));
    else
      report.Error(object, "HitShape2D", "expected to cover " + where);
  }
}

}  // namespace

void RegisterGridChecks() {
  Engine::LevelChecks::Register("cells lie on the grid",
                                [](const Engine::LoadedLevel& level, Engine::LevelCheckReport& report) {
                                  for (const LoadedLevelCells& entry : FindLoadedLevels(level, report)) {
                                    const Grid2D* grid = entry.level->TryGrid();
                                    // Sizes come first because the later checks convert positions
                                    // by dividing by the cell size. A level without a grid or with
                                    // bad sizes is skipped and the loop goes on; wrong places do
                                    // not stop the hit shape check.
                                    if (!grid || !CheckSizes(*grid, report)) continue;
                                    CheckPlaces(*grid, entry, report);
                                    CheckHitShapes(*grid, entry, report);
                                  }
                                });
}
}  // namespace Orvane::Game::Grids
