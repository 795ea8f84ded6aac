#include "game/work_cells/working_cells/BuildingMineState.h"

#include <algorithm>

#include "engine/Awaitables.h"
#include "engine/Registration.h"
#include "engine/Time.h"
#include "game/work_cells/WorkingCell.h"
#include "game/workers/Worker.h"

using Orvane::Game::WorkCells::WorkingCells::BaseState;
using Orvane::Game::WorkCells::WorkingCells::BuildingMineState;

ORVANE_REGISTER_COMPONENT(BuildingMineState, "BuildingMineState") {
  r.Base<BaseState>();
  r.Header("First worker").Field("firstWorkerRotate", &BuildingMineState::firstWorkerRotate);
  r.Field("openerBackground", &BuildingMineState::openerBackground);
  r.Field("firstWorkerYOffset", &BuildingMineState::firstWorkerYOffset);
  r.Field("firstWorkerMaxXOffset", &BuildingMineState::firstWorkerMaxXOffset);
  r.Header("First worker Debug").Field("firstWorkerMaxXOffsetColor", &BuildingMineState::firstWorkerMaxXOffsetColor);
  r.Header("Other workers").Field("workersPositions", &BuildingMineState::workersPositions);
  r.Header("VFX").Field("rootOpeningTunnelVFX", &BuildingMineState::rootOpeningTunnelVFX);
}

namespace Orvane::Game::WorkCells::WorkingCells {

BuildingMineState::BuildingMineState(const BuildingMineState& other)
    : BaseState(other),
      firstWorkerRotate(other.firstWorkerRotate),
      openerBackground(other.openerBackground),
      firstWorkerYOffset(other.firstWorkerYOffset),
      firstWorkerMaxXOffset(other.firstWorkerMaxXOffset),
      firstWorkerMaxXOffsetColor(other.firstWorkerMaxXOffsetColor),
      workersPositions(other.workersPositions),
      rootOpeningTunnelVFX(other.rootOpeningTunnelVFX) {}

void BuildingMineState::Configure(const Layout& layout) {
  openerBackground = layout.openerBackground;
  workersPositions = layout.workersPositions;
  rootOpeningTunnelVFX = layout.rootOpeningTunnelVFX;
  firstWorkerRotate = layout.firstWorkerRotate;
  firstWorkerYOffset = layout.firstWorkerYOffset;
  firstWorkerMaxXOffset = layout.firstWorkerMaxXOffset;
}

float BuildingMineState::CurrentPercent() const {
  return pastTimeOpening / static_cast<float>(WorkingCell().SecondsOpeningMineByOneWorker());
}

void BuildingMineState::Setup(WorkCells::WorkingCell& workingCell) {
  BaseState::Setup(workingCell);
  WaitForPurchaseAsync().Forget();
  workPositionPool = std::make_shared<Pool>(workersPositions->SharedPoints());
}

Engine::Task<> BuildingMineState::WaitForPurchaseAsync() {
  co_await Engine::WaitUntil([this] { return WorkingCell().IsBuyMine(); }, Engine::Timing::Early,
                             GetCancellationTokenOnDestroy());
  if (EnteredByRestore()) co_return;
  isBuildingInProgress = true;
  Root().SetActive(true);
}

void BuildingMineState::Update() {
  const WorkCells::WorkingCell& cell = WorkingCell();
  const std::size_t count = cell.Workers().size();
  pastTimeOpening += static_cast<float>(count) * Engine::Time::DeltaTime();
  openerBackground->SetPercent(CurrentPercent());
  // The completion test comes before the placing, and the frame goes on: the workers are placed
  // once more on the completing frame.
  if (CurrentPercent() >= 1.0f) {
    SetCompleted();
    Root().SetActive(false);
  }
  if (count >= 1) {
    PlaceFirstWorker(cell.Workers().front().Get());
    PlaceOtherWorkers();
    rootOpeningTunnelVFX->SetActive(true);
  } else {
    rootOpeningTunnelVFX->SetActive(false);
  }
}

void BuildingMineState::PlaceFirstWorker(Workers::Worker& worker) {
  worker.DoMove();
  Engine::Transform& transform = worker.GetTransform();
  const float x = std::min(openerBackground->MinerXPosition(), GetTransform().Position().x + firstWorkerMaxXOffset);
  const float y = WorkingCell().GetTransform().Position().y + firstWorkerYOffset;
  // Unlike the tunnel, the first worker keeps its own depth.
  const float z = transform.Position().z;
  transform.SetPosition(glm::vec3(x, y, z));
  transform.SetRotation(Engine::Transform::EulerToQuaternion(firstWorkerRotate));
}

void BuildingMineState::PlaceOtherWorkers() {
  const auto& workers = WorkingCell().Workers();
  for (std::size_t i = 1; i < workers.size(); ++i) {
    Workers::Worker& worker = workers[i].Get();
    PlacePointPtr work = workerPlaces.Find(worker);
    if (!work && !workPositionPool->IsAllBusy()) {
      work = workPositionPool->GetFreeItem();
      workerPlaces.Add(worker, work);
    }
    if (!work) continue;  // no point left: the worker stays where it is
    Engine::Transform& transform = worker.GetTransform();
    transform.SetPosition(work->Position());
    transform.SetRotation(work->Rotate());
  }
}

}  // namespace Orvane::Game::WorkCells::WorkingCells
