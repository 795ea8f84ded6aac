/*
 * Walks loaded level data for Level behaviours and pairs each one found with the cells under its
 * cells root, so that checks can examine a level that was never started. Collect does this for one
 * object tree. The overload that takes a report shares one result among the checks of a run, and
 * the check registered here reads it to report levels that name no cells root or no grid.
 */
#include "game/LoadedLevelCells.h"
#include "game/GameLevelChecks.h"

#include "engine/level/LevelChecks.h"
#include "game/work_cells/storehouse_cell/StorehouseCell.h"

namespace Orvane::Game {
namespace {

void Collect(const Engine::GameObject& root, std::vector<LoadedLevelCells>& out) {
  for (const Level* level : root.GetComponentsInChildren<Level>()) {
    LoadedLevelCells entry;
    entry.level = level;
    // A level without a cells root still gets an entry, with no cells, which lets the check below
    // report it.
    if (const Engine::Transform* cellsRoot = level->WorkingCellsRoot())
      for (const WorkCells::BaseWorkCell* cell :
           cellsRoot->GetGameObject().GetComponentsInChildren<WorkCells::BaseWorkCell>(true))
        entry.cells.push_back(cell);
    out.push_back(std::move(entry));
  }
}

// A level needs to name its cells and its grid; the other checks pass over what is missing.
}  // namespace

void RegisterLevelCellsChecks() {
  Engine::LevelChecks::Register(
      "levels name their cells and grid", [](const Engine::LoadedLevel& loaded, Engine::LevelCheckReport& report) {
        for (const LoadedLevelCells& entry : FindLoadedLevels(loaded, report)) {
          const Engine::GameObject& object = entry.level->GetGameObject();
          if (!entry.level->WorkingCellsRoot())
            report.Error(object, "Level.workingCellsRoot", "expected the object that holds the level's cells");
          if (!entry.level->TryGrid()) report.Error(object, "Level.grid2D", "expected the level's Grid2D");
        }
      });
}

const WorkCells::StorehouseCell::StorehouseCell* LoadedLevelCells::Storehouse() const {
  for (const WorkCells::BaseWorkCell* cell : cells)
    if (const auto* storehouse = dynamic_cast<const WorkCells::StorehouseCell::StorehouseCell*>(cell))
      return storehouse;
  return nullptr;
}

std::vector<LoadedLevelCells> FindLoadedLevels(const Engine::LoadedLevel& level) {
  std::vector<LoadedLevelCells> levels;
  // Levels in the scene come before levels in templates.
  for (const auto& root : level.roots) Collect(*root, levels);
  for (const auto& [name, root] : level.templates) Collect(*root, levels);
  return levels;
}

const std::vector<LoadedLevelCells>& FindLoadedLevels(const Engine::LoadedLevel& /*level*/,
                                                      Engine::LevelCheckReport& report) {
  // The function passed here calls the one-argument overload, so the trees are walked only when
  // the report has no result yet.
  return report.Shared<std::vector<LoadedLevelCells>>(
      [](const Engine::LoadedLevel& loaded) { return FindLoadedLevels(loaded); });
}

}  // namespace Orvane::Game
