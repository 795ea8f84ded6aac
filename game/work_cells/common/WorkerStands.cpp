/*
 * Gives workers standing points and moves them there. Setup must run first, as Place and Release
 * work through the pools it builds. Place takes points from the pools and records them in the
 * tables; Release removes entries and hands their points back, which keeps pools and tables in
 * step.
 */
#include "game/work_cells/common/WorkerStands.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/TransformStamp.h"
#include "game/workers/Worker.h"

namespace Orvane::Game::WorkCells::Common {

void WorkerStands::Setup(std::shared_ptr<const PlacePointList> workPoints,
                         std::shared_ptr<const PlacePointList> bufferPoints, Rules stageRules) {
  rules = stageRules;
  workerPlaces = {};
  workerBufferPlaces = {};
  workPool = std::make_shared<Pool>(std::move(workPoints));
  // A null pool marks a stage without waiting places; Place tests it before it calls
  // StandOnBuffer.
  bufferPool = bufferPoints ? std::make_shared<Pool>(std::move(bufferPoints)) : nullptr;
}

void WorkerStands::Place(const WorkerList& workers, const UsableTest& usable) {
  for (std::size_t i = rules.firstPlaced; i < workers.size(); ++i) {
    const Engine::Handle<Worker>& handle = workers[i];
    Worker& worker = handle.Get();
    if (worker.IsWalkingBack()) continue;  // his walk moves him; he takes his stand when it ends
    // The table starts at the first placed worker, hence the shifted hint: with firstPlaced 1,
    // worker 3 is tried in slot 2.
    WorkerPlaceTable::Held held = workerPlaces.FindHeld(handle, i - rules.firstPlaced);
    if (rules.skipUnchanged && held.place && held.stamp->IsCurrent()) continue;
    if (!held.place && !workPool->IsAllBusy()) {
      workerPlaces.Add(worker, workPool->GetFreeItem());
      // Adding an entry may move the others in memory, so the entry is looked up again instead of
      // keeping older pointers.
      held = workerPlaces.FindHeld(handle);
    }
    if (held.place && (!usable || usable(*held.place))) {
      Stand(worker, *held.place, rules.skipUnchanged ? held.stamp : nullptr);
      continue;
    }
    if (bufferPool) StandOnBuffer(worker);
  }
}

void WorkerStands::Release(const WorkerList& workers, const UsableTest& usable) {
  // Compares handle records and never reads the worker, who may no longer exist.
  auto gone = [&](const Engine::Handle<Worker>& worker, const PlacePointPtr&) { return !Contains(workers, worker); };
  workerBufferPlaces.RemoveWhere(gone, [&](const PlacePointPtr& place) { bufferPool->FreeItem(place); });
  workerPlaces.RemoveWhere(gone, [&](const PlacePointPtr& place) { workPool->FreeItem(place); });
  // Runs after absent workers are removed, so the handles read here belong to workers still
  // listed.
  workerBufferPlaces.RemoveWhere(
      [&](const Engine::Handle<Worker>& worker, const PlacePointPtr&) {
        const PlacePointPtr& work = workerPlaces.Find(worker.Get());
        return work && (!usable || usable(*work));
      },
      [&](const PlacePointPtr& place) { bufferPool->FreeItem(place); });
}

bool WorkerStands::Contains(const WorkerList& workers, const Engine::Handle<Worker>& worker) {
  return std::any_of(workers.begin(), workers.end(),
                     [&](const auto& present) { return present.RecordPtr() == worker.RecordPtr(); });
}

void WorkerStands::Stand(Worker& worker, const PlacePoint& point, WorkerPlaceTable::StandStamp* stamp) {
  Engine::Transform& transform = worker.GetTransform();
  transform.SetPosition(point.Position());
  transform.SetRotation(point.Rotate());
  // Stamped after both moves; a stamp taken earlier would be outdated by them and the skip would
  // never apply.
  if (stamp)
    *stamp = {Engine::TransformStamp(transform), Engine::TransformStamp(point.Point()), PlacePoint::OffsetChanges()};
}

void WorkerStands::StandOnBuffer(Worker& worker) {
  PlacePointPtr buffer = workerBufferPlaces.Find(worker);
  if (!buffer) {
    if (!bufferPool->IsAllBusy()) {
      buffer = bufferPool->GetFreeItem();
      workerBufferPlaces.Add(worker, buffer);
    } else {
      // Null when no buffer point is held; the worker then stays where he is.
      buffer = workerBufferPlaces.Last();
    }
  }
  if (buffer) Stand(worker, *buffer, nullptr);
}

}  // namespace Orvane::Game::WorkCells::Common
