#include "game/work_cells/working_cells/BuildTunnelState.h"

#include <algorithm>

#include "engine/Awaitables.h"
#include "engine/Registration.h"
#include "engine/Time.h"
#include "game/work_cells/WorkingCell.h"
#include "game/workers/Worker.h"

using Orvane::Game::WorkCells::WorkingCells::BaseState;
using Orvane::Game::WorkCells::WorkingCells::BuildTunnelState;

ORVANE_REGISTER_COMPONENT(BuildTunnelState, "BuildTunnelState") {
  r.Base<BaseState>();
  r.Header("First worker").Field("firstWorkerRotate", &BuildTunnelState::firstWorkerRotate);
  r.Field("openerBackground", &BuildTunnelState::openerBackground);
  r.Field("firstWorkerYOffset", &BuildTunnelState::firstWorkerYOffset);
  r.Field("firstWorkerMaxXOffset", &BuildTunnelState::firstWorkerMaxXOffset);
  r.Header("First worker Debug").Field("firstWorkerMaxXOffsetColor", &BuildTunnelState::firstWorkerMaxXOffsetColor);
  r.Header("Other workers").Field("workersPositions", &BuildTunnelState::workersPositions);
  r.Header("Other buffer workers").Field("bufferPoints", &BuildTunnelState::bufferPoints);
  r.Header("VFXs").Field("rootOpeningTunnelVFX", &BuildTunnelState::rootOpeningTunnelVFX);
}

namespace Orvane::Game::WorkCells::WorkingCells {

namespace {
bool IsInCell(const WorkCells::WorkingCell& cell, const Engine::Handle<Workers::Worker>& worker) {
  const auto& workers = cell.Workers();
  return std::any_of(workers.begin(), workers.end(),
                     [&](const auto& present) { return present.RecordPtr() == worker.RecordPtr(); });
}
void Stand(Workers::Worker& worker, const Utils::PlacingObjects::PlacePoint& point) {
  Engine::Transform& transform = worker.GetTransform();
  transform.SetPosition(point.Position());
  transform.SetRotation(point.Rotate());
}
}  // namespace

BuildTunnelState::BuildTunnelState(const BuildTunnelState& other)
    : BaseState(other),
      firstWorkerRotate(other.firstWorkerRotate),
      openerBackground(other.openerBackground),
      firstWorkerYOffset(other.firstWorkerYOffset),
      firstWorkerMaxXOffset(other.firstWorkerMaxXOffset),
      firstWorkerMaxXOffsetColor(other.firstWorkerMaxXOffsetColor),
      workersPositions(other.workersPositions),
      bufferPoints(other.bufferPoints),
      rootOpeningTunnelVFX(other.rootOpeningTunnelVFX) {}

void BuildTunnelState::Configure(const Layout& layout) {
  openerBackground = layout.openerBackground;
  workersPositions = layout.workersPositions;
  bufferPoints = layout.bufferPoints;
  rootOpeningTunnelVFX = layout.rootOpeningTunnelVFX;
  firstWorkerRotate = layout.firstWorkerRotate;
  firstWorkerYOffset = layout.firstWorkerYOffset;
  firstWorkerMaxXOffset = layout.firstWorkerMaxXOffset;
}

float BuildTunnelState::CurrentPercent() const {
  return pastTimeOpening / static_cast<float>(WorkingCell().SecondsOpeningTunnelByOneWorker());
}

void BuildTunnelState::Setup(WorkCells::WorkingCell& workingCell) {
  BaseState::Setup(workingCell);
  bufferPointsStartPosition = bufferPoints->GetTransform().Position();
  workPositionPool = std::make_shared<Pool>(workersPositions->SharedPoints());
  bufferWorkPositionPool = std::make_shared<Pool>(bufferPoints->SharedPoints());
  WaitForFirstWorkerAsync().Forget();
}

Engine::Task<> BuildTunnelState::WaitForFirstWorkerAsync() {
  co_await Engine::WaitUntil([this] { return !WorkingCell().Workers().empty(); }, Engine::Timing::Early,
                             GetCancellationTokenOnDestroy());
  if (EnteredByRestore()) co_return;
  isBuildingInProgress = true;
  Root().SetActive(true);
}

bool BuildTunnelState::IsReached(const PlacePoint& workPoint) const {
  return workersPositions->GetPointPercent(workPoint) <= CurrentPercent();
}

void BuildTunnelState::Update() {
  const WorkCells::WorkingCell& cell = WorkingCell();
  const std::size_t count = cell.Workers().size();
  pastTimeOpening += static_cast<float>(count) * Engine::Time::DeltaTime();
  openerBackground->SetPercent(CurrentPercent());
  if (count >= 1) {
    PlaceFirstWorker(cell.Workers().front().Get());
    MoveBufferPoints();
    PlaceOtherWorkers();
    rootOpeningTunnelVFX->SetActive(true);
  } else {
    rootOpeningTunnelVFX->SetActive(false);
  }
  ReleasePlaces();
  if (CurrentPercent() >= 1.0f) {
    SetCompleted();
    Root().SetActive(false);
  }
}

void BuildTunnelState::PlaceFirstWorker(Workers::Worker& worker) {
  // The worker's own update asks for the mining pose in the same frame; the walk keeps its
  // legs moving along the front.
  worker.DoMove();
  const float x = std::min(openerBackground->MinerXPosition(), GetTransform().Position().x + firstWorkerMaxXOffset);
  const float y = WorkingCell().GetTransform().Position().y + firstWorkerYOffset;
  const float z = bufferPoints->GetTransform().Position().z;
  Engine::Transform& transform = worker.GetTransform();
  transform.SetPosition(glm::vec3(x, y, z));
  transform.SetRotation(Engine::Transform::EulerToQuaternion(firstWorkerRotate));
}

void BuildTunnelState::MoveBufferPoints() {
  bufferPoints->GetTransform().SetPosition(bufferPointsStartPosition +
                                           glm::vec3(openerBackground->MinerXOffset(), 0.0f, 0.0f));
}

void BuildTunnelState::PlaceOtherWorkers() {
  const auto& workers = WorkingCell().Workers();
  for (std::size_t i = 1; i < workers.size(); ++i) {
    Workers::Worker& worker = workers[i].Get();
    PlacePointPtr work = workerPlaces.Find(worker);
    if (!work && !workPositionPool->IsAllBusy()) {
      work = workPositionPool->GetFreeItem();
      workerPlaces.Add(worker, work);
    }
    if (work && IsReached(*work)) {
      Stand(worker, *work);
      continue;
    }
    PlacePointPtr buffer = workerBufferPlaces.Find(worker);
    if (!buffer) {
      if (!bufferWorkPositionPool->IsAllBusy()) {
        buffer = bufferWorkPositionPool->GetFreeItem();
        workerBufferPlaces.Add(worker, buffer);
      } else {
        // Every buffer point is taken: share the last listed one without holding it, and ask
        // again next frame.
        buffer = workerBufferPlaces.Last();
      }
    }
    if (buffer) Stand(worker, *buffer);
  }
}

void BuildTunnelState::ReleasePlaces() {
  const WorkCells::WorkingCell& cell = WorkingCell();
  auto gone = [&](const Engine::Handle<Workers::Worker>& worker, const PlacePointPtr&) { return !IsInCell(cell, worker); };
  workerBufferPlaces.RemoveWhere(gone, [&](const PlacePointPtr& place) { bufferWorkPositionPool->FreeItem(place); });
  workerPlaces.RemoveWhere(gone, [&](const PlacePointPtr& place) { workPositionPool->FreeItem(place); });
  workerBufferPlaces.RemoveWhere(
      [&](const Engine::Handle<Workers::Worker>& worker, const PlacePointPtr&) {
        const PlacePointPtr work = workerPlaces.Find(worker.Get());
        return work && IsReached(*work);
      },
      [&](const PlacePointPtr& place) { bufferWorkPositionPool->FreeItem(place); });
}

}  // namespace Orvane::Game::WorkCells::WorkingCells
