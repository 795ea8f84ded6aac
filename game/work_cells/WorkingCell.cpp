#include "game/work_cells/WorkingCell.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Registration.h"
#include "engine/audio/SoundCues.h"
#include "game/GameSounds.h"
#include "game/maps/Map.h"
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
  r.Header("Price").Field("priceBuildMine", &WorkingCell::priceBuildMine);
  r.Header("Mining").Field("goldIncomePerSecond", &WorkingCell::goldIncomePerSecond);
  r.Field("goldStorageCapacity", &WorkingCell::goldStorageCapacity);
  r.Header("Time").Field("secondsOpeningTunnelByOneWorker", &WorkingCell::secondsOpeningTunnelByOneWorker);
  r.Field("secondsOpeningMineByOneWorker", &WorkingCell::secondsOpeningMineByOneWorker);
  r.Header("States").Field("notActivatedState", &WorkingCell::notActivatedState);
  r.Field("elevatorState", &WorkingCell::elevatorState);
  r.Field("buildTunnelState", &WorkingCell::buildTunnelState);
  r.Field("readyTunnelState", &WorkingCell::readyTunnelState);
  r.Field("rightBridgeState", &WorkingCell::rightBridgeState);
  r.Field("buildingMineState", &WorkingCell::buildingMineState);
  r.Field("miningState", &WorkingCell::miningState);
  r.Header("UI").Field("uiWidget", &WorkingCell::uiWidget);
  r.Field("dropAcceptsHint", &WorkingCell::dropAcceptsHint).Tooltip("shown while a dragged worker would be taken in");
  r.Field("dropRefusesHint", &WorkingCell::dropRefusesHint).Tooltip("shown while a dragged worker would be refused");
}

namespace Orvane::Game::WorkCells {

WorkingCell::WorkingCell(const WorkingCell& other)
    : BaseWorkCell(other),
      priceBuildMine(other.priceBuildMine),
      goldIncomePerSecond(other.goldIncomePerSecond),
      goldStorageCapacity(other.goldStorageCapacity),
      secondsOpeningTunnelByOneWorker(other.secondsOpeningTunnelByOneWorker),
      secondsOpeningMineByOneWorker(other.secondsOpeningMineByOneWorker),
      notActivatedState(other.notActivatedState),
      elevatorState(other.elevatorState),
      buildTunnelState(other.buildTunnelState),
      readyTunnelState(other.readyTunnelState),
      rightBridgeState(other.rightBridgeState),
      buildingMineState(other.buildingMineState),
      miningState(other.miningState),
      uiWidget(other.uiWidget),
      dropAcceptsHint(other.dropAcceptsHint),
      dropRefusesHint(other.dropRefusesHint) {}

WorkingCells::NotActivatedState& WorkingCell::NotActivatedState() const { return notActivatedState.Get(); }
WorkingCells::ElevatorState& WorkingCell::ElevatorState() const { return elevatorState.Get(); }
WorkingCells::BuildTunnelState& WorkingCell::BuildTunnelState() const { return buildTunnelState.Get(); }
WorkingCells::ReadyTunnelState& WorkingCell::ReadyTunnelState() const { return readyTunnelState.Get(); }
WorkingCells::RightBridgeState& WorkingCell::RightBridgeState() const { return rightBridgeState.Get(); }
WorkingCells::BuildingMineState& WorkingCell::BuildingMineState() const { return buildingMineState.Get(); }
WorkingCells::MiningState& WorkingCell::MiningState() const { return miningState.Get(); }
WorkingCellView& WorkingCell::UiWidget() const { return uiWidget.Get(); }

void WorkingCell::Configure(const Settings& settings) {
  priceBuildMine = settings.priceBuildMine;
  goldIncomePerSecond = settings.goldIncomePerSecond;
  goldStorageCapacity = settings.goldStorageCapacity;
  secondsOpeningTunnelByOneWorker = settings.secondsOpeningTunnelByOneWorker;
  secondsOpeningMineByOneWorker = settings.secondsOpeningMineByOneWorker;
}

void WorkingCell::SetStates(const StateRefs& refs) {
  notActivatedState = refs.notActivatedState;
  elevatorState = refs.elevatorState;
  buildTunnelState = refs.buildTunnelState;
  readyTunnelState = refs.readyTunnelState;
  rightBridgeState = refs.rightBridgeState;
  buildingMineState = refs.buildingMineState;
  miningState = refs.miningState;
  uiWidget = refs.uiWidget;
}

void WorkingCell::Init(Maps::Map& mapValue, ResourcesSystem::ResourcesStorage& storage) {
  map = &mapValue;
  resourcesStorage = &storage;
}

std::array<WorkingCells::BaseState*, WorkingCell::STATES_COUNT> WorkingCell::States() const {
  return {&notActivatedState.Get(), &elevatorState.Get(),     &buildTunnelState.Get(), &readyTunnelState.Get(),
          &rightBridgeState.Get(),  &buildingMineState.Get(), &miningState.Get()};
}

WorkingCells::BaseState* WorkingCell::TryState(std::size_t index) const {
  switch (index) {
    case 0: return notActivatedState.TryGet();
    case 1: return elevatorState.TryGet();
    case 2: return buildTunnelState.TryGet();
    case 3: return readyTunnelState.TryGet();
    case 4: return rightBridgeState.TryGet();
    case 5: return buildingMineState.TryGet();
    case 6: return miningState.TryGet();
    default: return nullptr;
  }
}

void WorkingCell::Start() {
  uiWidget->ResetStateView();
  // Every stage is hidden by its set-up and then starts its own behaviour, in sequence order;
  // the first stage shows itself again at once.
  for (WorkingCells::BaseState* state : States()) state->Setup(*this);
}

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

void WorkingCell::RestoreWorker(Workers::Worker& worker) {
  workers.emplace_back(worker);
  worker.SetWorkingCell(*this);
}

void WorkingCell::ReturnWorker(Workers::Worker& worker) { AddWorker(worker); }

void WorkingCell::AddWorker(Workers::Worker& worker) {
  if (WorkingCell* previous = worker.HasWorkingCell() ? worker.WorkingCell() : nullptr; previous && previous != this)
    previous->RemovePlaceWorker(worker);
  const bool listed = std::any_of(workers.begin(), workers.end(),
                                  [&](const auto& present) { return present.RecordPtr() == worker.Record(); });
  if (!listed) workers.emplace_back(worker);
  worker.SetWorkingCell(*this);
}

void WorkingCell::ShowDropHint(DropHint hint) {
  if (Engine::GameObject* accepts = dropAcceptsHint.TryGet()) accepts->SetActive(hint == DropHint::Accepts);
  if (Engine::GameObject* refuses = dropRefusesHint.TryGet()) refuses->SetActive(hint == DropHint::Refuses);
}

void WorkingCell::RemovePlaceWorker(Workers::Worker& worker) {
  const auto found = std::find_if(workers.begin(), workers.end(),
                                  [&](const auto& present) { return present.RecordPtr() == worker.Record(); });
  if (found == workers.end()) return;
  workers.erase(found);
  worker.ResetWorkingCell(*this);
}

void WorkingCell::OnPointerClick() {
  if (ReadyTunnelState().IsReadyTunnel() && !BuildingMineState().IsBuildingInProgress())
    uiWidget->ShowBuildMineButton([this] { BuyMine(); }, priceBuildMine, goldIncomePerSecond);
  if (MiningState().IsActive()) MiningState().CollectGoldManually();
}

void WorkingCell::OnPointerClick(const Engine::Input::PointerEventData& eventData) {
  if (eventData.dragging) return;
  Engine::Audio::PlayCue(Sounds::TAP);
  OnPointerClick();
}

void WorkingCell::BuyMine() {
  // The balance is not compared with the price: the purchase always succeeds.
  resourcesStorage->RemoveGold(priceBuildMine);
  isBuyMine = true;
  Engine::Audio::PlayCue(Sounds::PURCHASE);
}

}  // namespace Orvane::Game::WorkCells
