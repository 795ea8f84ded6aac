/*
 * Runs one cell of the mine: who may work in it, what a tap does, and the purchase of its mine.
 * Init must hand over the map and the gold storage before the first update, when Start subscribes
 * to gold changes and sets up the stages. Workers enter by TryPlaceWorker, which asks the
 * neighbours, or by ReturnWorker and RestoreWorker, which do not. A tap can show the offer, whose
 * button leads to BuyMine; that sets the flag MineLevels checks before selling levels. Progress
 * itself is read from the stages and not kept here.
 */
#include "game/work_cells/WorkingCell.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/reflect/Registration.h"
#include "engine/audio/SoundCues.h"
#include "engine/ui/PlayerLines.h"
#include "game/GameLines.h"
#include "game/GameSounds.h"
#include "game/maps/Map.h"
#include "game/work_cells/MineLevels.h"
#include "game/resources_system/ResourcesStorage.h"
#include "game/work_cells/storehouse_cell/StorehouseCell.h"
#include "game/work_cells/working_cells/BuildTunnelState.h"
#include "game/work_cells/working_cells/BuildingMineState.h"
#include "game/work_cells/working_cells/ElevatorState.h"
#include "game/work_cells/working_cells/MiningState.h"
#include "game/work_cells/working_cells/NotActivatedState.h"
#include "game/work_cells/working_cells/ReadyTunnelState.h"
#include "game/work_cells/working_cells/RightBridgeState.h"
#include "game/workers/Worker.h"

using Orvane::Game::WorkCells::BaseWorkCell;
using Orvane::Game::WorkCells::WorkingCell;

ORVANE_REGISTER_COMPONENT(WorkingCell, "WorkingCell") {
  r.Base<BaseWorkCell>();
  r.Settings(&WorkingCell::settings)
      .Header("Price")
      .Field("priceBuildMine", &WorkingCell::Settings::priceBuildMine)
      .Min(0)
      .Header("Mining")
      .Field("goldIncomePerSecond", &WorkingCell::Settings::goldIncomePerSecond)
      .Min(0)
      .Field("goldStorageCapacity", &WorkingCell::Settings::goldStorageCapacity)
      .Above(0)
      .Header("Time")
      .Field("secondsOpeningTunnelByOneWorker", &WorkingCell::Settings::secondsOpeningTunnelByOneWorker)
      .Above(0)
      .Field("secondsOpeningMineByOneWorker", &WorkingCell::Settings::secondsOpeningMineByOneWorker)
      .Above(0)
      .Header("States")
      .Field("notActivatedState", &WorkingCell::Settings::notActivatedState)
      .Field("elevatorState", &WorkingCell::Settings::elevatorState)
      .Field("buildTunnelState", &WorkingCell::Settings::buildTunnelState)
      .Field("readyTunnelState", &WorkingCell::Settings::readyTunnelState)
      .Field("rightBridgeState", &WorkingCell::Settings::rightBridgeState)
      .Field("buildingMineState", &WorkingCell::Settings::buildingMineState)
      .Field("miningState", &WorkingCell::Settings::miningState)
      .Header("UI")
      .Field("uiWidget", &WorkingCell::Settings::uiWidget)
      .Field("dropAcceptsHint", &WorkingCell::Settings::dropAcceptsHint)
      .Tooltip("shown while a dragged worker would be taken in")
      .Field("dropRefusesHint", &WorkingCell::Settings::dropRefusesHint)
      .Tooltip("shown while a dragged worker would be refused");
}

namespace Orvane::Game::WorkCells {

WorkingCells::NotActivatedState& WorkingCell::NotActivatedState() const { return settings.notActivatedState.Get(); }
WorkingCells::ElevatorState& WorkingCell::ElevatorState() const { return settings.elevatorState.Get(); }
WorkingCells::BuildTunnelState& WorkingCell::BuildTunnelState() const { return settings.buildTunnelState.Get(); }
WorkingCells::ReadyTunnelState& WorkingCell::ReadyTunnelState() const { return settings.readyTunnelState.Get(); }
WorkingCells::RightBridgeState& WorkingCell::RightBridgeState() const { return settings.rightBridgeState.Get(); }
WorkingCells::BuildingMineState& WorkingCell::BuildingMineState() const { return settings.buildingMineState.Get(); }
WorkingCells::MiningState& WorkingCell::MiningState() const { return settings.miningState.Get(); }
WorkingCellView& WorkingCell::UiWidget() const { return settings.uiWidget.Get(); }

// The found component is kept in a handle, so later calls skip the search; once it no longer
// resolves, the search runs again. A miss is not kept, so a cell without MineLevels searches on
// each call.
MineLevels* WorkingCell::Levels() const {
  if (MineLevels* kept = foundLevels.TryGet()) return kept;
  MineLevels* found = GetComponent<MineLevels>();
  if (found) foundLevels = *found;
  return found;
}

std::int64_t WorkingCell::MinerIncomePerSecond() const {
  if (const MineLevels* levels = Levels()) return levels->IncomePerMiner();
  return settings.goldIncomePerSecond;
}

std::int64_t WorkingCell::PileCapacity() const {
  if (const MineLevels* levels = Levels()) return levels->PileCapacity();
  return settings.goldStorageCapacity;
}

void WorkingCell::Init(Maps::Map& mapValue, ResourcesSystem::ResourcesStorage& storage) {
  map = &mapValue;
  resourcesStorage = &storage;
}

// Keep this order in step with the cases of TryState: Start sets the stages up in it, and indexes
// 0 to 6 there mean the same stages.
std::array<WorkingCells::BaseState*, STAGE_COUNT> WorkingCell::States() const {
  return {&settings.notActivatedState.Get(), &settings.elevatorState.Get(),    &settings.buildTunnelState.Get(),
          &settings.readyTunnelState.Get(),  &settings.rightBridgeState.Get(), &settings.buildingMineState.Get(),
          &settings.miningState.Get()};
}

WorkingCells::BaseState* WorkingCell::TryState(std::size_t index) const {
  switch (index) {
    case 0: return settings.notActivatedState.TryGet();
    case 1: return settings.elevatorState.TryGet();
    case 2: return settings.buildTunnelState.TryGet();
    case 3: return settings.readyTunnelState.TryGet();
    case 4: return settings.rightBridgeState.TryGet();
    case 5: return settings.buildingMineState.TryGet();
    case 6: return settings.miningState.TryGet();
    default: return nullptr;
  }
}

void WorkingCell::Start() {
  settings.uiWidget->ResetStateView();
  if (resourcesStorage) {
    // The handle lets OnDestroy find out whether the storage still exists, which the raw pointer
    // cannot tell.
    goldEvents = Engine::Handle<ResourcesSystem::ResourcesStorage>(resourcesStorage);
    goldSubscription = resourcesStorage->GoldValueChanged.Subscribe(
        [this](const ResourcesSystem::ResourceChangeInfo&) { ShowMineAffordability(); });
  }
  // Every stage is hidden by its set-up and then starts its own behaviour, in sequence order;
  // the first stage shows itself again at once.
  for (WorkingCells::BaseState* state : States()) state->Setup(*this);
}

// Passage from the side asks the neighbour's IsReadyTunnel, while PassesVertical asks whether that
// stage is completed, so one neighbour can let workers through one way and not the other whenever
// the two answers differ. A cell of any other type lets nobody through.
bool WorkingCell::PassesHorizontal(const BaseWorkCell& neighbour) const {
  if (dynamic_cast<const StorehouseCell::StorehouseCell*>(&neighbour)) return true;
  if (const auto* working = dynamic_cast<const WorkingCell*>(&neighbour))
    return working->ReadyTunnelState().IsReadyTunnel();
  return false;
}

bool WorkingCell::PassesVertical(const BaseWorkCell& neighbour) const {
  if (dynamic_cast<const StorehouseCell::StorehouseCell*>(&neighbour)) return true;
  if (const auto* working = dynamic_cast<const WorkingCell*>(&neighbour))
    return working->ReadyTunnelState().IsCompleted();
  return false;
}

// Needs the map from Init. A cell at index (2, 3) looks at (3, 3), (1, 3), (2, 4) and (2, 2); a
// step where the map finds no cell counts as closed, and one passing neighbour is enough.
bool WorkingCell::AcceptsWorkers() const {
  const glm::ivec2 index = map->GetIndexesByCell(*this);
  struct Neighbour {
    glm::ivec2 step;
    bool horizontal;
  };
  static constexpr std::array<Neighbour, 4> NEIGHBOURS{
      {{{1, 0}, true}, {{-1, 0}, true}, {{0, 1}, false}, {{0, -1}, false}}};
  bool accepted = false;
  // All four lookups are made; a neighbour is tested only while none before it has passed.
  for (const Neighbour& neighbour : NEIGHBOURS) {
    BaseWorkCell* cell = nullptr;
    if (!map->TryGetCellByIndex(index + neighbour.step, cell) || accepted) continue;
    accepted = neighbour.horizontal ? PassesHorizontal(*cell) : PassesVertical(*cell);
  }
  return accepted;
}

bool WorkingCell::TryPlaceWorker(Workers::Worker& worker) {
  if (!AcceptsWorkers()) return false;
  AddWorker(worker);
  return true;
}

// Appends without looking for an earlier entry and without taking the worker out of another cell,
// so the worker must not be listed anywhere yet; AddWorker covers the other cases.
void WorkingCell::RestoreWorker(Workers::Worker& worker) {
  workers.emplace_back(worker);
  worker.SetWorkingCell(*this);
}

void WorkingCell::ReturnWorker(Workers::Worker& worker) { AddWorker(worker); }

void WorkingCell::AddWorker(Workers::Worker& worker) {
  // The old cell gives the worker up first, so its ResetWorkingCell comes before SetWorkingCell
  // here and this cell is the last one the worker hears of. A worker already here skips this and
  // keeps its place in the list.
  if (WorkingCell* previous = worker.HasWorkingCell() ? worker.WorkingCell() : nullptr; previous && previous != this)
    previous->RemovePlaceWorker(worker);
  const bool listed = std::any_of(workers.begin(), workers.end(),
                                  [&](const auto& present) { return present.RecordPtr() == worker.Record(); });
  if (!listed) workers.emplace_back(worker);
  worker.SetWorkingCell(*this);
}

// Each hint is optional. Setting both on every call means that a change from Accepts to Refuses
// hides one as it shows the other, and None hides both.
void WorkingCell::ShowDropHint(DropHint hint) {
  if (Engine::GameObject* accepts = settings.dropAcceptsHint.TryGet()) accepts->SetActive(hint == DropHint::Accepts);
  if (Engine::GameObject* refuses = settings.dropRefusesHint.TryGet()) refuses->SetActive(hint == DropHint::Refuses);
}

void WorkingCell::RemovePlaceWorker(Workers::Worker& worker) {
  const auto found = std::find_if(workers.begin(), workers.end(),
                                  [&](const auto& present) { return present.RecordPtr() == worker.Record(); });
  // Returning here also spares a worker of another cell: ResetWorkingCell is reached only when
  // this cell listed it.
  if (found == workers.end()) return;
  workers.erase(found);
  worker.ResetWorkingCell(*this);
}

// The subscribed callback captures this cell, so it has to be removed before the cell goes; an id
// of 0 means that none is held.
void WorkingCell::OnDestroy() {
  // The storage may be gone first when the whole scene ends.
  if (auto* storage = goldEvents.TryGet(); storage && goldSubscription != 0)
    storage->GoldValueChanged.Unsubscribe(goldSubscription);
  goldSubscription = 0;
}

// False also while no storage is set, which is why BuyMine can use the pointer after this check.
bool WorkingCell::CanAffordMine() const {
  return resourcesStorage && resourcesStorage->HasEnoughGold(settings.priceBuildMine);
}

void WorkingCell::ShowMineAffordability() {
  if (settings.uiWidget && settings.uiWidget->IsBuildMineButtonShown())
    settings.uiWidget->SetBuildMineAffordable(CanAffordMine());
}

void WorkingCell::OnPointerClick() {
  if (ReadyTunnelState().IsReadyTunnel() && !BuildingMineState().IsBuildingInProgress()) {
    settings.uiWidget->ShowBuildMineButton([this] { BuyMine(); }, settings.priceBuildMine,
                                           MiningState().IncomePerMinerPerSecond());
    // The button needs its state set at once, since the subscription would update it only at the
    // next change of gold.
    ShowMineAffordability();
  }
  if (MiningState().IsActive()) MiningState().CollectGoldManually();
}

void WorkingCell::OnPointerClick(const Engine::Input::PointerEventData& eventData) {
  if (eventData.dragging) return;
  Engine::Audio::PlayCue(Sounds::TAP);
  // Asked before the tap, which empties the pile.
  const std::string_view why = WhyATapDoesNothing();
  OnPointerClick();
  if (!why.empty()) Engine::UI::SayToPlayer(why);
}

// The stages are tested from the latest back, and the first match decides. With mining active and
// the pile at 0, an empty cell answers NO_MINER and a staffed one PILE_EMPTY. A tunnel stage that
// is active but has no workers falls through to the last line, where the neighbours decide between
// CELL_OPEN and CELL_CLOSED.
std::string_view WorkingCell::WhyATapDoesNothing() const {
  if (MiningState().IsActive()) {
    if (MiningState().CurrentGoldAmount() > 0) return {};
    return workers.empty() ? Lines::NO_MINER : Lines::PILE_EMPTY;
  }
  if (ReadyTunnelState().IsReadyTunnel()) return BuildingMineState().IsBuildingInProgress() ? Lines::BUILDING : "";
  if (BuildTunnelState().IsActive() && !workers.empty()) return Lines::DIGGING;
  return AcceptsWorkers() ? Lines::CELL_OPEN : Lines::CELL_CLOSED;
}

void WorkingCell::BuyMine() {
  // Never on credit: a purchase the gold cannot cover would leave the balance below 0. The view
  // refuses such a press itself; should one come through, the offer stands again.
  if (!CanAffordMine()) {
    // This overload shows the offer again without a second tap sound or a line to the player.
    OnPointerClick();
    return;
  }
  resourcesStorage->RemoveGold(settings.priceBuildMine);
  isBuyMine = true;
  Engine::Audio::PlayCue(Sounds::PURCHASE);
}

}  // namespace Orvane::Game::WorkCells
