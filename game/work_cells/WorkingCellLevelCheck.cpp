// Level validation of working cells: every cell of a level names its seven stages, and every
// stage has the points it places workers and the manager unit on; a mine that earns nothing
// is warned of.
#include <array>
#include "game/GameLevelChecks.h"
#include <string_view>

#include "engine/level/LevelChecks.h"
#include "game/LoadedLevelCells.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/working_cells/BuildTunnelState.h"
#include "game/work_cells/working_cells/BuildingMineState.h"
#include "game/work_cells/working_cells/ElevatorState.h"
#include "game/work_cells/working_cells/MiningState.h"
#include "utils/placing_objects/HorizontalPlacementPointsWithPercent.h"
#include "utils/placing_objects/PlacementPoints.h"

namespace Orvane::Game::WorkCells {
namespace {

// One row ties the data path shown in a missing-stage error to the component expected there. The
// elevator row gives "WorkingCell.elevatorState" and "expected the cell's ElevatorState". Both
// views point at string literals, so nothing here owns or frees text.
struct StageName {
  std::string_view setting;
  std::string_view className;
};

// In the order of the stage sequence.
constexpr std::array<StageName, STAGE_COUNT> STAGES{{
    {"notActivatedState", "NotActivatedState"},
    {"elevatorState", "ElevatorState"},
    {"buildTunnelState", "BuildTunnelState"},
    {"readyTunnelState", "ReadyTunnelState"},
    {"rightBridgeState", "RightBridgeState"},
    {"buildingMineState", "BuildingMineState"},
    {"miningState", "MiningState"},
}};

// Tests one point list in three steps, no list, an empty list, then an unset entry, and stops at
// the first that fails, so a list yields at most one error. With entries 2 and 5 unset, only entry
// 2 is named. `points` may be null. `setting` is a copy of its own, moved into whichever report is
// made.
void CheckPoints(const Engine::Component& stage, std::string setting,
                 const Utils::PlacingObjects::PlacementPoints* points, std::string_view purpose,
                 Engine::LevelCheckReport& report) {
  // Has to come first, since the steps below read through the pointer.
  if (!points) {
    report.Error(stage.GetGameObject(), std::move(setting), "expected the " + std::string(purpose));
    return;
  }
  const auto& transforms = points->TransformsPoints();
  if (transforms.empty()) {
    report.Error(stage.GetGameObject(), std::move(setting),
                 "expected at least one of the " + std::string(purpose) + ", got none");
    return;
  }
  // The index goes into the message as it is, so entries count from 0: the third point is "entry
  // 2".
  for (std::size_t i = 0; i < transforms.size(); ++i)
    if (!transforms[i]) {
      report.Error(stage.GetGameObject(), std::move(setting),
                   "expected every one of the " + std::string(purpose) + " to name a point, entry " +
                       std::to_string(i) + " names none");
      // Leaving here also matters because `setting` has just been moved from and must not be used
      // for a second report.
      return;
    }
}

// Works in two passes: first that the stages exist, then what each of them names. Faults in the
// second pass do not stop it, so one run can report several settings of the same cell.
void CheckCell(const WorkingCell& cell, Engine::LevelCheckReport& report) {
  bool complete = true;
  // The loop goes on after a missing stage, so one run lists them all. The same index picks the
  // stage and its name, so STAGES must keep the order TryState counts in, or an error would name
  // the wrong stage.
  for (std::size_t i = 0; i < STAGES.size(); ++i)
    if (!cell.TryState(i)) {
      complete = false;
      report.Error(cell.GetGameObject(), "WorkingCell." + std::string(STAGES[i].setting),
                   "expected the cell's " + std::string(STAGES[i].className));
    }
  // The checks below use the stages by reference and need them all present. A cell that lacks a
  // stage therefore shows its point errors, and the income warning, only once the stage is filled
  // in.
  if (!complete) return;

  const WorkingCells::ElevatorState& elevator = cell.ElevatorState();
  if (!elevator.ElevatorPointTransform())
    report.Error(elevator.GetGameObject(), "ElevatorState.elevatorPoint",
                 "expected the point where the manager unit stops at this cell");

  const WorkingCells::BuildTunnelState& tunnel = cell.BuildTunnelState();
  // The two lists are checked apart, so a fault in the work points does not hide one in the buffer
  // points.
  CheckPoints(tunnel, "BuildTunnelState.workersPositions", tunnel.WorkersPositions(), "diggers' work points", report);
  CheckPoints(tunnel, "BuildTunnelState.bufferPoints", tunnel.BufferPoints(), "waiting workers' buffer points", report);

  const WorkingCells::BuildingMineState& mine = cell.BuildingMineState();
  CheckPoints(mine, "BuildingMineState.workersPositions", mine.WorkersPositions(), "builders' work points", report);

  const WorkingCells::MiningState& mining = cell.MiningState();
  if (!mining.CollectPointTransform())
    report.Error(mining.GetGameObject(), "MiningState.collectPoint",
                 "expected the point where the manager unit collects the pile");
  CheckPoints(mining, "MiningState.workersPoints", mining.WorkersPoints(), "miners' points", report);

  // Allowed (a decorative cell, a mine still being tuned), but a player who buys it and sends
  // miners there is never paid back.
  if (cell.GoldIncomePerSecond() <= 0)
    report.Warning(cell.GetGameObject(), "WorkingCell.goldIncomePerSecond",
                   "the mine earns nothing: its miners add " + std::to_string(cell.GoldIncomePerSecond()) +
                       " gold a second each, so it never pays back its price of " +
                       std::to_string(cell.PriceBuildMine()));
}

}  // namespace

// CheckCell is local to this file and is reached only through this registration; until it is
// called, no working cell is checked.
void RegisterWorkingCellChecks() {
  Engine::LevelChecks::Register("working cells have their stages and points",
                                [](const Engine::LoadedLevel& level, Engine::LevelCheckReport& report) {
                                  // The cast picks out the working cells: other kinds of cell, and
                                  // a null entry, give null and are passed over.
                                  for (const LoadedLevelCells& entry : FindLoadedLevels(level, report))
                                    for (const BaseWorkCell* cell : entry.cells)
                                      if (const auto* working = dynamic_cast<const WorkingCell*>(cell))
                                        CheckCell(*working, report);
                                });
}
}  // namespace Orvane::Game::WorkCells
