/*
 * Makes the game's classes, layers, level checks and dump sections known to the engine by explicit
 * calls at the program's start. One macro list names the component classes and is expanded twice,
 * first to declare and then to register them. RegisterGameTypes does everything that loading and
 * checking a level depends on, layers first. RegisterGameDumpSections is separate and is not
 * called by it, so a program that wants the dump sections has to call both.
 */
#include "game/GameTypes.h"

#include "engine/container/Installer.h"
#include "engine/reflect/ModuleTypes.h"
#include "game/GameDumpSections.h"
#include "game/GameLayers.h"
#include "game/GameLevelChecks.h"
#include "game/Level.h"
#include "game/cameras/CamerasDistributor.h"
#include "game/cameras/CameraFit.h"
#include "game/cameras/input_drag/CameraDragHandler.h"
#include "game/cameras/input_drag/CameraDragPanel.h"
#include "game/composition/BootstrapInstaller.h"
#include "game/composition/GameConfigInstaller.h"
#include "game/composition/GameInstaller.h"
#include "game/fresh_start/FreshStart.h"
#include "game/grids/DebugGridComponent.h"
#include "game/grids/Grid2D.h"
#include "game/grids/GridDrawerUtil.h"
#include "game/resources_system/ResourcesStorage.h"
#include "game/save_game/SaveGameSettings.h"
#include "game/work_cells/BaseWorkCell.h"
#include "game/work_cells/MineLevels.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/WorkingCellView.h"
#include "game/work_cells/common/OpenerBackground.h"
#include "game/work_cells/storehouse_cell/StorehouseCell.h"
#include "game/work_cells/storehouse_cell/StorehouseCellView.h"
#include "game/work_cells/storehouse_cell/TransportLevels.h"
#include "game/work_cells/working_cells/BaseState.h"
#include "game/work_cells/working_cells/BuildTunnelState.h"
#include "game/work_cells/working_cells/BuildingMineState.h"
#include "game/work_cells/working_cells/ElevatorState.h"
#include "game/work_cells/working_cells/MiningState.h"
#include "game/work_cells/working_cells/NotActivatedState.h"
#include "game/work_cells/working_cells/ReadyTunnelState.h"
#include "game/work_cells/working_cells/RightBridgeState.h"
#include "game/workers/Worker.h"
#include "game/workers/WorkerAnimatorSwitcher.h"
#include "game/workers/WorkerPoseRig.h"
#include "game/workers/WorkersSpawner.h"
#include "game/workers/common/BaseUnit.h"
#include "game/workers/common/WorkerDragger.h"
#include "game/workers/manager/ManagerLoadDisplay.h"
#include "game/workers/manager/ManagerUnit.h"
#include "game/workers/manager/NavigationGraphDebugger.h"

namespace Orvane::Engine {
// Declares the specialization for GameConfigInstaller before RegisterGameTypes calls it. Without
// this the call would instantiate the general template, and a specialization that is first
// declared after such a use is an error. It stands in namespace Engine because a specialization
// has to be declared in a namespace that encloses its template.
template <>
void RegisterInstallerAssetType<Composition::GameConfigInstaller>();
}

// Every class a source of this layer registers with ORVANE_REGISTER_COMPONENT, in the order of
// the sources' paths.
#define ORVANE_GAME_COMPONENTS(X)                                \
  X(Orvane::Game::Level)                                         \
  X(Orvane::Game::Cameras::CameraFit)                            \
  X(Orvane::Game::Cameras::CamerasDistributor)                   \
  X(Orvane::Game::Cameras::InputDrag::CameraDragHandler)         \
  X(Orvane::Game::Cameras::InputDrag::CameraDragPanel)           \
  X(Orvane::Composition::BootstrapInstaller)                     \
  X(Orvane::Composition::GameInstaller)                          \
  X(Orvane::Game::FreshStart::FreshStart)                        \
  X(Orvane::Game::Grids::DebugGridComponent)                     \
  X(Orvane::Game::Grids::Grid2D)                                 \
  X(Orvane::Game::Grids::GridDrawerUtil)                         \
  X(Orvane::Game::ResourcesSystem::ResourcesStorage)             \
  X(Orvane::Game::SaveGame::SaveGameSettings)                    \
  X(Orvane::Game::WorkCells::BaseWorkCell)                       \
  X(Orvane::Game::WorkCells::MineLevels)                         \
  X(Orvane::Game::WorkCells::WorkingCell)                        \
  X(Orvane::Game::WorkCells::WorkingCellView)                    \
  X(Orvane::Game::WorkCells::Common::OpenerBackground)           \
  X(Orvane::Game::WorkCells::StorehouseCell::StorehouseCell)     \
  X(Orvane::Game::WorkCells::StorehouseCell::StorehouseCellView) \
  X(Orvane::Game::WorkCells::StorehouseCell::TransportLevels)    \
  X(Orvane::Game::WorkCells::WorkingCells::BaseState)            \
  X(Orvane::Game::WorkCells::WorkingCells::BuildTunnelState)     \
  X(Orvane::Game::WorkCells::WorkingCells::BuildingMineState)    \
  X(Orvane::Game::WorkCells::WorkingCells::ElevatorState)        \
  X(Orvane::Game::WorkCells::WorkingCells::MiningState)          \
  X(Orvane::Game::WorkCells::WorkingCells::NotActivatedState)    \
  X(Orvane::Game::WorkCells::WorkingCells::ReadyTunnelState)     \
  X(Orvane::Game::WorkCells::WorkingCells::RightBridgeState)     \
  X(Orvane::Game::Workers::Worker)                               \
  X(Orvane::Game::Workers::WorkerAnimatorSwitcher)               \
  X(Orvane::Game::Workers::WorkerPoseRig)                        \
  X(Orvane::Game::Workers::WorkersSpawner)                       \
  X(Orvane::Game::Workers::Common::BaseUnit)                     \
  X(Orvane::Game::Workers::Common::WorkerDragger)                \
  X(Orvane::Game::Workers::Manager::ManagerLoadDisplay)          \
  X(Orvane::Game::Workers::Manager::ManagerUnit)                 \
  X(Orvane::Game::Workers::Manager::NavigationGraphDebugger)

// Expanded at global scope, outside any namespace, which is why the list spells every class with
// its full name. A new component is added once, to the list, and both expansions pick it up; a
// class left out is neither declared nor registered here. Each line of the list but the last needs
// its trailing backslash, or the macro ends early.
ORVANE_DECLARE_COMPONENT_TYPES(ORVANE_GAME_COMPONENTS)

void Orvane::Game::RegisterGameTypes() {
  // Level loading and validation both read the shared layer table.
  DefineGameLayers();
  // The same list again, now inside the function. It has to follow the declaring expansion above,
  // since both work from the same names.
  ORVANE_REGISTER_COMPONENT_TYPES(ORVANE_GAME_COMPONENTS)
  Engine::RegisterInstallerAssetType<Composition::GameConfigInstaller>();
  // The level checks run in the order they are added: the order of their sources' paths.
  RegisterLevelCellsChecks();
  // Found in Orvane::Composition, next to Game and not inside it; the other checks lie in
  // Orvane::Game or below it.
  Composition::RegisterGameInstallerChecks();
  Grids::RegisterGridChecks();
  WorkCells::RegisterWorkingCellChecks();
  // StorehouseCell is the namespace here; the class of the same name lies inside it.
  WorkCells::StorehouseCell::RegisterStorehouseCellChecks();
  Workers::RegisterWorkersSpawnerChecks();
  Workers::Manager::RegisterManagerUnitChecks();
  RegisterNeededObjectsChecks();
}

// The order of the calls is the order of the sections in the dump, so moving a line changes the
// dump's layout. A new section needs its own function, declared with the others in the header, and
// a call at the place where it is to appear.
void Orvane::Game::RegisterGameDumpSections() {
  Cameras::RegisterCameraDumpSections();
  FreshStart::RegisterFreshStartDumpSections();
  // This one call adds two sections, the gold and its changes, which therefore stay together
  // between the fresh start and the cells.
  ResourcesSystem::RegisterResourcesStorageDumpSections();
  WorkCells::RegisterWorkCellsDumpSections();
  Workers::RegisterWorkersDumpSections();
  // The spawner has a function of its own, apart from the workers', so its section can be placed
  // on its own.
  Workers::RegisterWorkersSpawnerDumpSections();
  Workers::Manager::RegisterManagerDumpSections();
}
