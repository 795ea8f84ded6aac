#pragma once
// Where a stage stands the workers of its cell: a pool of work points with the table of which
// worker holds which, and, for stages whose workers must wait before they may work, a pool of
// buffer points with its own table. A worker takes the lowest free work point the first frame
// it is placed and keeps it; what a stage does differently is given by its `Rules` and by the
// test of whether a held work point may be used yet.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/work_cells/common/WorkerPlaceTable.h"
#include "utils/ObjectPool.h"
#include "utils/placing_objects/PlacePoint.h"

namespace Orvane::Game::WorkCells::Common {

class WorkerStands {
 public:
  using PlacePoint = Utils::PlacingObjects::PlacePoint;
  using PlacePointList = Utils::PlacingObjects::PlacePointList;
  using Worker = Workers::Worker;
  using WorkerList = std::vector<Engine::Handle<Worker>>;

  struct Rules {
    // Workers of the cell before this index are placed by the stage itself and take no point.
    std::size_t firstPlaced = 0;
    // Remember each stand and skip a worker whose stand is still as it was (see
    // WorkerPlaceTable::StandStamp); for stages that never release points.
    bool skipUnchanged = false;
  };

  // Pools over the shared point lists; `bufferPoints` null for a stage without buffer points.
  // Any earlier tables are dropped.
  void Setup(std::shared_ptr<const PlacePointList> workPoints, std::shared_ptr<const PlacePointList> bufferPoints,
             Rules rules);

  // Stands each worker of `workers` from `firstPlaced` on, in order. A worker with a work point
  // that `usable` accepts stands on it. Otherwise, with buffer points, it stands on the buffer
  // point it holds, else on the lowest free one, else (all taken) on the last listed held
  // buffer point, shared and not recorded, so it asks again next frame; without buffer points
  // it stays where it is. A stand sets the point's position and the rotation of its transform.
  // Tells whether a held work point may be used yet; an empty test accepts every point.
  using UsableTest = std::function<bool(const PlacePoint&)>;

  // Stands each worker of `workers` from `firstPlaced` on, in order. A worker with a work point
  // that `usable` accepts stands on it. Otherwise, with buffer points, it stands on the buffer
  // point it holds, else on the lowest free one, else (all taken) on the last listed held
  // buffer point, shared and not recorded, so it asks again next frame; without buffer points
  // it stays where it is. A stand sets the point's position and the rotation of its transform.
  void Place(const WorkerList& workers, const UsableTest& usable = {});

  // Frees the points of workers no longer in `workers`, then the buffer points of workers whose
  // work point `usable` now accepts.
  void Release(const WorkerList& workers, const UsableTest& usable);

 private:
  using PlacePointPtr = Utils::PlacingObjects::PlacePointPtr;
  using Pool = Utils::ObjectPool<PlacePointPtr>;

  static bool Contains(const WorkerList& workers, const Engine::Handle<Worker>& worker);
  // `stamp`, when given, remembers the stand for the next frame's skip test.
  static void Stand(Worker& worker, const PlacePoint& point, WorkerPlaceTable::StandStamp* stamp);
  void StandOnBuffer(Worker& worker);

  Rules rules;
  WorkerPlaceTable workerPlaces;
  WorkerPlaceTable workerBufferPlaces;
  std::shared_ptr<Pool> workPool;
  std::shared_ptr<Pool> bufferPool;
};

}  // namespace Orvane::Game::WorkCells::Common
