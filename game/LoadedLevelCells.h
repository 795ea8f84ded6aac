#pragma once
// The levels of loaded (not started) level data, each with its cells gathered the way a level
// gathers them when it is created: every BaseWorkCell under its cells root, inactive ones too.
// A level is any Level behaviour among the scene's objects and the templates (the level
// template that the game installer names is one of them). Validation reads positions from the
// object trees as loaded: a template's root stands at its own position, where the level
// factory creates its copy.
#include <vector>

#include "engine/level/LevelChecks.h"
#include "engine/level/LoadedLevel.h"
#include "game/Level.h"
#include "game/work_cells/BaseWorkCell.h"

namespace Orvane::Game::WorkCells::StorehouseCell {
class StorehouseCell;
}

namespace Orvane::Game {

struct LoadedLevelCells {
  const Level* level = nullptr;
  std::vector<const WorkCells::BaseWorkCell*> cells;  // in the level's order

  // The first storehouse among the cells, the one the map takes; null when there is none.
  const WorkCells::StorehouseCell::StorehouseCell* Storehouse() const;
};

std::vector<LoadedLevelCells> FindLoadedLevels(const Engine::LoadedLevel& level);
// The same for the checks of one validation run: gathered once, by the first check that asks.
const std::vector<LoadedLevelCells>& FindLoadedLevels(const Engine::LoadedLevel& level,
                                                      Engine::LevelCheckReport& report);

}  // namespace Orvane::Game
