#pragma once
// Stage 2: the cell's workers dig the tunnel. Digging starts, for good, when the first worker is
// placed in the cell; every worker then adds one second of work per second of game time, against
// the cell's SecondsOpeningTunnelByOneWorker. The first worker digs at the front of the opening;
// the others hold a work point from the first frame they are seen and wait on buffer points,
// which travel with the front, until the opening reaches their work point.
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/Registration.h"
#include "engine/Task.h"
#include "game/work_cells/common/OpenerBackground.h"
#include "game/work_cells/common/WorkerPlaceTable.h"
#include "game/work_cells/working_cells/BaseState.h"
#include "utils/ObjectPool.h"
#include "utils/placing_objects/HorizontalPlacementPointsWithPercent.h"
#include "utils/placing_objects/PlacementPoints.h"

namespace Orvane::Game::WorkCells::WorkingCells {

class BuildTunnelState : public BaseState {
 public:
  BuildTunnelState() = default;
  // A copy takes the settings; the progress and the tables start afresh.
  BuildTunnelState(const BuildTunnelState& other);

  void Setup(WorkCells::WorkingCell& workingCell) override;

  bool IsBuildingInProgress() const { return isBuildingInProgress; }
  // Worker-seconds dug over the seconds one worker needs; not clamped.
  float CurrentPercent() const;
  float PastTimeOpening() const { return pastTimeOpening; }
  // A saved game's progress: the worker-seconds done and whether the work had started.
  void RestoreProgress(float seconds, bool started) {
    pastTimeOpening = seconds;
    isBuildingInProgress = started;
  }
  // The level data as loaded, for validation: null where the level names nothing.
  Utils::PlacingObjects::HorizontalPlacementPointsWithPercent* WorkersPositions() const { return workersPositions.TryGet(); }
  Utils::PlacingObjects::PlacementPoints* BufferPoints() const { return bufferPoints.TryGet(); }

  struct Layout {
    Engine::Handle<Common::OpenerBackground> openerBackground;
    Engine::Handle<Utils::PlacingObjects::HorizontalPlacementPointsWithPercent> workersPositions;
    Engine::Handle<Utils::PlacingObjects::PlacementPoints> bufferPoints;
    Engine::Handle<Engine::GameObject> rootOpeningTunnelVFX;
    glm::vec3 firstWorkerRotate{0.0f};
    float firstWorkerYOffset = 0.0f;
    float firstWorkerMaxXOffset = 0.0f;
  };
  // Level data set up in code (tests, generated levels).
  void Configure(const Layout& layout);

 protected:
  void Update() override;

 private:
  ORVANE_REFLECTED;
  using PlacePoint = Utils::PlacingObjects::PlacePoint;
  using PlacePointPtr = Utils::PlacingObjects::PlacePointPtr;
  using Pool = Utils::ObjectPool<PlacePointPtr>;

  Engine::Task<> WaitForFirstWorkerAsync();
  bool IsReached(const PlacePoint& workPoint) const;
  void PlaceFirstWorker(Workers::Worker& worker);
  void MoveBufferPoints();
  void PlaceOtherWorkers();
  void ReleasePlaces();

  Common::WorkerPlaceTable workerPlaces;
  Common::WorkerPlaceTable workerBufferPlaces;
  glm::vec3 firstWorkerRotate{0.0f};
  Engine::Handle<Common::OpenerBackground> openerBackground;
  float firstWorkerYOffset = 0.0f;
  float firstWorkerMaxXOffset = 0.0f;
  glm::vec4 firstWorkerMaxXOffsetColor{1.0f, 0.58f, 0.22f, 1.0f};
  Engine::Handle<Utils::PlacingObjects::HorizontalPlacementPointsWithPercent> workersPositions;
  Engine::Handle<Utils::PlacingObjects::PlacementPoints> bufferPoints;
  Engine::Handle<Engine::GameObject> rootOpeningTunnelVFX;
  float pastTimeOpening = 0.0f;
  glm::vec3 bufferPointsStartPosition{0.0f};
  std::shared_ptr<Pool> workPositionPool;
  std::shared_ptr<Pool> bufferWorkPositionPool;
  bool isBuildingInProgress = false;
};

}  // namespace Orvane::Game::WorkCells::WorkingCells
