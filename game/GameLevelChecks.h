#pragma once
// The game's checks on a whole loaded level (engine/level/LevelChecks.h), each added by the
// function of its own source. RegisterGameTypes (game/GameTypes.h) calls them all, in this order.

namespace Orvane::Game {
void RegisterLevelCellsChecks();
void RegisterNeededObjectsChecks();
}  // namespace Orvane::Game
namespace Orvane::Composition {
void RegisterGameInstallerChecks();
}
namespace Orvane::Game::Grids {
void RegisterGridChecks();
}
namespace Orvane::Game::WorkCells {
void RegisterWorkingCellChecks();
}
namespace Orvane::Game::WorkCells::StorehouseCell {
void RegisterStorehouseCellChecks();
}
namespace Orvane::Game::Workers {
void RegisterWorkersSpawnerChecks();
}
namespace Orvane::Game::Workers::Manager {
void RegisterManagerUnitChecks();
}
