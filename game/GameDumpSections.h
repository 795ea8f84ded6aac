#pragma once
// The game's sections of the dump (engine/persist/StateDump.h), each added by the function of its own
// source.

namespace Orvane::Game {
namespace Cameras {
void RegisterCameraDumpSections();  // "camera"
}
namespace FreshStart {
void RegisterFreshStartDumpSections();  // "freshStart"
}
namespace ResourcesSystem {
void RegisterResourcesStorageDumpSections();  // "gold", "goldChanges"
}
namespace WorkCells {
void RegisterWorkCellsDumpSections();  // "cells"
}
namespace Workers {
void RegisterWorkersDumpSections();         // "workers"
void RegisterWorkersSpawnerDumpSections();  // "spawner"
namespace Manager {
void RegisterManagerDumpSections();  // "manager"
}
}  // namespace Workers

// All of the game's sections, in the order the dump writes them. Called once, at the program's
// start (app/ProgramTypes.h).
void RegisterGameDumpSections();

}  // namespace Orvane::Game
