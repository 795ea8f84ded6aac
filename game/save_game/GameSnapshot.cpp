/*
 * Copies a running scene into a SavedGame and puts a SavedGame back. Both directions begin with
 * FindParts, one walk over the object tree, and name a cell by its grid index, which still means
 * something in the next run when pointers do not. RestoreGame runs its checks first and then
 * applies the save in a fixed order: gold, cells, workers, registered state, piles, manager, fresh
 * start, camera. Later steps lean on earlier ones, so the order matters. It expects a level that
 * has no workers yet.
 */
#include "game/save_game/GameSnapshot.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "game/cameras/CamerasDistributor.h"
#include "game/cameras/input_drag/CameraDragHandler.h"
#include "game/fresh_start/FreshStart.h"
#include "game/grids/Grid2D.h"
#include "game/resources_system/ResourcesStorage.h"
#include "game/work_cells/MineLevels.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/storehouse_cell/StorehouseCell.h"
#include "game/work_cells/storehouse_cell/TransportLevels.h"
#include "game/work_cells/working_cells/BaseState.h"
#include "game/work_cells/working_cells/BuildTunnelState.h"
#include "game/work_cells/working_cells/BuildingMineState.h"
#include "game/work_cells/working_cells/MiningState.h"
#include "game/work_cells/working_cells/ReadyTunnelState.h"
#include "game/workers/Worker.h"
#include "game/workers/WorkersSpawner.h"
#include "game/workers/manager/ManagerUnit.h"

namespace Orvane::Game::SaveGame {
namespace {

using WorkCells::WorkingCell;

// Gives the maps keyed by index an order, x first and then y: (1, 9) comes before (2, 0).
struct IndexLess {
  bool operator()(const glm::ivec2& a, const glm::ivec2& b) const { return a.x < b.x || (a.x == b.x && a.y < b.y); }
};

// The parts of a scene that a save touches, found in tree order (the first active one of each
// single part, as the dump finds them).
struct SceneParts {
  ResourcesSystem::ResourcesStorage* gold = nullptr;
  WorkCells::StorehouseCell::StorehouseCell* storehouse = nullptr;
  Workers::WorkersSpawner* spawner = nullptr;
  Cameras::CamerasDistributor* cameras = nullptr;
  FreshStart::FreshStart* freshStart = nullptr;
  // Unlike the single parts above, cells and workers are taken from inactive objects too. A cell
  // with no grid above it is left out.
  std::vector<std::pair<glm::ivec2, WorkingCell*>> cells;
  std::vector<Workers::Worker*> workers;
};

// The nearest grid among the ancestors decides; one on the object itself is not looked at.
std::optional<glm::ivec2> GridIndex(const Engine::GameObject& object) {
  for (const Engine::GameObject* at = object.Parent(); at; at = at->Parent())
    if (const auto* grid = at->GetComponent<Grids::Grid2D>())
      return grid->ConvertWorldPositionToCellIndex(object.GetTransform().Position());
  return std::nullopt;
}

template <class T>
void TakeFirst(T*& slot, Engine::GameObject& object) {
  if (!slot && object.ActiveInHierarchy())
    if (T* found = object.GetComponent<T>()) slot = found;
}

// Visits a parent before its children, which is what makes "first" in TakeFirst mean tree order.
// An inactive object does not end the walk, as cells and workers below it still count.
void Collect(Engine::GameObject& object, SceneParts& parts) {
  TakeFirst(parts.gold, object);
  TakeFirst(parts.storehouse, object);
  TakeFirst(parts.spawner, object);
  TakeFirst(parts.cameras, object);
  TakeFirst(parts.freshStart, object);
  if (auto* cell = object.GetComponent<WorkingCell>())
    if (const auto index = GridIndex(object)) parts.cells.emplace_back(*index, cell);
  if (auto* worker = object.GetComponent<Workers::Worker>()) parts.workers.push_back(worker);
  for (const auto& child : object.Children()) Collect(*child, parts);
}

SceneParts FindParts(Engine::Scene& scene) {
  SceneParts parts;
  for (const auto& root : scene.Roots()) Collect(*root, parts);
  return parts;
}

// Null both without an index and for a cell the level no longer has, so RestoreGame treats the two
// alike.
WorkingCell* CellAt(const std::map<glm::ivec2, WorkingCell*, IndexLess>& cells,
                    const std::optional<glm::ivec2>& index) {
  if (!index) return nullptr;
  const auto found = cells.find(*index);
  return found == cells.end() ? nullptr : found->second;
}

}  // namespace

std::int64_t GoldBalance(Engine::Scene& scene) {
  const SceneParts parts = FindParts(scene);
  return parts.gold ? parts.gold->GetGoldValue() : 0;
}

// GameSaver passes the same record for each save, so whatever is set here must also be set when
// its part is absent, or the last save's value would stay.
void CaptureGame(Engine::Scene& scene, SavedGame& out) {
  const SceneParts parts = FindParts(scene);
  out.gold = parts.gold ? parts.gold->GetGoldValue() : 0;
  out.hasCamera = parts.cameras != nullptr;
  out.camera = parts.cameras ? parts.cameras->WorldCamera().GetGameObject().GetTransform().Position() : glm::vec3(0.0f);
  const Workers::Manager::ManagerUnit* manager = parts.storehouse ? parts.storehouse->ManagerUnit() : nullptr;
  out.managerLevel = manager ? manager->CurrentLevel() : 0;
  out.managerGold = manager ? manager->CurrentGoldAmount() : 0;
  out.workersBought = parts.spawner ? parts.spawner->PurchaseCount() : 0;
  out.freshStart.reset();
  if (parts.freshStart) out.freshStart = parts.freshStart->Progress();

  // Left empty because RestoreGame turns entries of this list into extra MineLevels state on top
  // of out.state, captured just below.
  out.mineLevels.clear();
  Engine::CaptureState(scene, out.state);

  out.cells.resize(parts.cells.size());
  for (std::size_t i = 0; i < parts.cells.size(); ++i) {
    const auto& [index, cell] = parts.cells[i];
    SavedCell& saved = out.cells[i];
    saved.index = index;
    for (std::size_t stage = 0; stage < STAGE_COUNT; ++stage) {
      // A stage the cell lacks is saved as neither shown nor completed, and RestoreGame skips it.
      const WorkCells::WorkingCells::BaseState* state = cell->TryState(stage);
      saved.shown[stage] = state && state->IsActive();
      saved.completed[stage] = state && state->IsCompleted();
    }
    saved.tunnelSeconds = cell->BuildTunnelState().PastTimeOpening();
    saved.tunnelStarted = cell->BuildTunnelState().IsBuildingInProgress();
    saved.mineSeconds = cell->BuildingMineState().PastTimeOpening();
    saved.mineStarted = cell->BuildingMineState().IsBuildingInProgress();
    saved.bought = cell->IsBuyMine();
    saved.readyTunnel = cell->ReadyTunnelState().IsReadyTunnel();
    saved.pile = cell->MiningState().CurrentGoldAmount();
    saved.mining = cell->MiningState().IsMining();
  }

  out.workers.resize(parts.workers.size());
  for (std::size_t i = 0; i < parts.workers.size(); ++i) {
    const Workers::Worker& worker = *parts.workers[i];
    SavedWorker& saved = out.workers[i];
    saved.position = worker.GetTransform().Position();
    // Reset before the early exits below, since a reused record still holds the last save's
    // worker.
    saved.cell.reset();
    saved.place = -1;
    // Three cases: a worker without a cell keeps no index and -1; one who has left his cell keeps
    // its index and -1; one who belongs to a cell gets its index and his place in its list, 0 for
    // the first.
    const WorkingCell* cell = worker.WorkingCell();
    if (!cell) continue;
    for (const auto& [index, candidate] : parts.cells)
      if (candidate == cell) saved.cell = index;
    if (!worker.HasWorkingCell()) continue;
    const auto& listed = cell->Workers();
    for (std::size_t place = 0; place < listed.size(); ++place)
      if (listed[place].TryGet() == &worker) {
        saved.place = static_cast<std::int32_t>(place);
        break;
      }
  }
}

// With 1 dropped and 2 new cells: "1 cell of your game is gone from the level, 2 cells are new".
// Empty when neither happened, even if workers are unplaced.
std::string RestoreReport::Summary() const {
  std::string line;
  if (droppedCells > 0)
    line = fmt::format("{} {} of your game {} gone from the level", droppedCells, droppedCells == 1 ? "cell" : "cells",
                       droppedCells == 1 ? "is" : "are");
  if (newCells > 0)
    line += fmt::format("{}{} {} new", line.empty() ? "" : ", ", newCells, newCells == 1 ? "cell is" : "cells are");
  return line;
}

// Returns nullopt once the game is restored, otherwise the reason it was refused. After CheckState
// no step can refuse any more, so a new check belongs above it. `report` may be null and is
// written only when the save is accepted.
std::optional<std::string> RestoreGame(Engine::Scene& scene, const SavedGame& game, RestoreReport* report) {
  SceneParts parts = FindParts(scene);
  std::map<glm::ivec2, WorkingCell*, IndexLess> cells;
  for (const auto& [index, cell] : parts.cells) cells.emplace(index, cell);

  // Every check first: a save that does not fit changes nothing.
  RestoreReport found;
  // Serves twice: a failed emplace reveals a repeated index, and the finished map then shows which
  // cells are new.
  std::map<glm::ivec2, bool, IndexLess> known;
  for (const SavedCell& saved : game.cells) {
    if (!known.emplace(saved.index, true).second)
      return fmt::format("it names the cell ({}, {}) twice", saved.index.x, saved.index.y);
    if (!cells.count(saved.index)) ++found.droppedCells;
  }
  // A save with (0, 0) and (1, 0) in a level with (1, 0) and (2, 0) gives one dropped and one new
  // cell; neither is a reason to refuse.
  for (const auto& [index, cell] : cells)
    if (!known.count(index)) ++found.newCells;
  for (const SavedWorker& worker : game.workers)
    if (worker.cell && !cells.count(*worker.cell)) ++found.workersUnplaced;
  // The workers are later paired with the hired ones by position, so the counts must agree. A
  // negative count turns into a huge unsigned one and is refused here as well.
  if (game.workers.size() != static_cast<std::size_t>(game.workersBought))
    return fmt::format("it lists {} workers but {} hired", game.workers.size(), game.workersBought);
  if (!parts.workers.empty()) return std::string("the level already has workers before the save is restored");
  if (game.workersBought > 0 && !parts.spawner)
    return std::string("it has workers but the level has no worker spawner");
  // Format 4's mine levels are the MineLevels state of the cells at their places.
  std::vector<Engine::SavedState> state = game.state;
  // Entries whose cell is gone or has no levels are passed over; the others join the copy, so
  // CheckState examines them too.
  for (const SavedMineLevel& mine : game.mineLevels)
    if (const auto cell = cells.find(mine.index); cell != cells.end() && cell->second->Levels())
      state.push_back({cell->second->GetGameObject().Path(), "MineLevels", "level", std::to_string(mine.level)});
  if (const auto problem = Engine::CheckState(scene, state)) return problem;

  if (report) *report = found;
  if (parts.gold) parts.gold->RestoreGold(game.gold);

  // First of two passes over the cells; the piles wait for the second, as they need the stages
  // shown here and the mine levels restored further down.
  for (const SavedCell& saved : game.cells) {
    if (!cells.count(saved.index)) continue;
    WorkingCell& cell = *cells.at(saved.index);
    cell.BuildTunnelState().RestoreProgress(saved.tunnelSeconds, saved.tunnelStarted);
    cell.BuildingMineState().RestoreProgress(saved.mineSeconds, saved.mineStarted);
    cell.ReadyTunnelState().SetIsReadyTunnel(saved.readyTunnel);
    cell.RestorePurchase(saved.bought);
    for (std::size_t stage = 0; stage < STAGE_COUNT; ++stage)
      if (WorkCells::WorkingCells::BaseState* state = cell.TryState(stage))
        state->RestoreStage(saved.shown[stage], saved.completed[stage]);
  }

  // The parts were gathered while the level had no workers, so their list must be gathered again
  // after this call.
  if (parts.spawner) parts.spawner->RestorePurchases(game.workersBought);
  // The spawner has just created the workers; they are the scene's only ones, in hiring order.
  parts.workers = FindParts(scene).workers;
  // Workers come in hiring order, but a cell lists them in its own, so they are collected here
  // before any joins a cell.
  struct Placed {
    WorkingCell* cell;
    std::int32_t place;
    Workers::Worker* worker;
  };
  std::vector<Placed> placed;
  for (std::size_t i = 0; i < game.workers.size() && i < parts.workers.size(); ++i) {
    const SavedWorker& saved = game.workers[i];
    Workers::Worker& worker = *parts.workers[i];
    worker.GetTransform().SetPosition(saved.position);
    WorkingCell* cell = CellAt(cells, saved.cell);
    if (!cell) continue;
    if (saved.place >= 0) {
      placed.push_back({cell, saved.place, &worker});
    } else {
      // He was sent there once and has left: the cell is remembered, he belongs to none.
      worker.SetWorkingCell(*cell);
      worker.ResetWorkingCell(*cell);
    }
  }
  // Each cell's list in its saved order: the first of it works at the front.
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.place < b.place; });
  // One sort across all cells is enough: places 1 and 0 in one cell and 0 in another run 0, 0, 1,
  // and each cell still gets its own in rising order.
  for (const Placed& entry : placed) entry.cell->RestoreWorker(*entry.worker);

  // The registered state before the piles, whose capacity the mines' levels set; a piece the level
  // no longer has (the level of a mine it no longer levels) is dropped.
  Engine::RestoreState(scene, state);

  // The pile last: whether it fills again depends on the stage being shown.
  for (const SavedCell& saved : game.cells) {
    const auto cell = cells.find(saved.index);
    if (cell == cells.end()) continue;
    // A retuned level may hold less than the save: the pile never stands above what fits, at the
    // mine's level restored above.
    const std::int64_t capacity = std::max<std::int64_t>(0, cell->second->PileCapacity());
    // Keeping the capacity at 0 or more keeps clamp's limits in order. A saved pile of 120 where
    // 100 fits comes back as 100, a negative one as 0.
    cell->second->MiningState().RestorePile(std::clamp<std::int64_t>(saved.pile, 0, capacity));
  }

  // Without a storehouse or a manager in it, the saved manager level and gold are dropped.
  if (parts.storehouse) {
    if (Workers::Manager::ManagerUnit* manager = parts.storehouse->ManagerUnit())
      manager->Restore(game.managerLevel, game.managerGold);
  }
  // After the gold: nothing of restoring counts as gold made. A save without it (of an earlier
  // format, or of the level before it had a fresh start) keeps the multiplier at 1.
  if (parts.freshStart) parts.freshStart->RestoreProgress(game.freshStart.value_or(FreshStart::FreshStartProgress{}));
  // Without a saved camera the level's own position stays, so the zero position CaptureGame writes
  // in that case is never applied.
  if (parts.cameras && game.hasCamera) {
    Engine::GameObject& camera = parts.cameras->WorldCamera().GetGameObject();
    if (auto* drag = camera.GetComponent<Cameras::InputDrag::CameraDragHandler>())
      drag->RestorePosition(game.camera);
    else
      camera.GetTransform().SetPosition(game.camera);
  }
  return std::nullopt;
}

}  // namespace Orvane::Game::SaveGame
