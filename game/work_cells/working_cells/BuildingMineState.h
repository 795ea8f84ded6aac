#pragma once
// Stage 5: the cell's workers build the bought mine, in worker-seconds against the cell's
// SecondsOpeningMineByOneWorker. Building starts, for good, once the mine is bought, with or
// without workers. The first worker works at the front of this stage's own background; the
// others go straight to their work points, which they keep for the rest of the stage even when
// they leave the cell.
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

namespace Orvane::Game::WorkCells::WorkingCells {

class BuildingMineState : public BaseState {
 public:
  BuildingMineState() = default;
  BuildingMineState(const BuildingMineState& other);

  void Setup(WorkCells::WorkingCell& workingCell) override;

  bool IsBuildingInProgress() const { return isBuildingInProgress; }
  // Worker-seconds built over the seconds one worker needs; not clamped.
  float CurrentPercent() const;
  float PastTimeOpening() const { return pastTimeOpening; }
  // A saved game's progress: the worker-seconds done and whether the work had started.
  void RestoreProgress(float seconds, bool started) {
    pastTimeOpening = seconds;
    isBuildingInProgress = started;
  }

  // The level data as loaded, for validation: null where the level names nothing.
  Utils::PlacingObjects::HorizontalPlacementPointsWithPercent* WorkersPositions() const { return workersPositions.TryGet(); }

  struct Layout {
    Engine::Handle<Common::OpenerBackground> openerBackground;
    Engine::Handle<Utils::PlacingObjects::HorizontalPlacementPointsWithPercent> workersPositions;
    Engine::Handle<Engine::GameObject> rootOpeningTunnelVFX;
    glm::vec3 firstWorkerRotate{0.0f};
    float firstWorkerYOffset = 0.0f;
    float firstWorkerMaxXOffset = 0.0f;
  };
  void Configure(const Layout& layout);

 protected:
  void Update() override;

 private:
  ORVANE_REFLECTED;
  using PlacePointPtr = Utils::PlacingObjects::PlacePointPtr;
  using Pool = Utils::ObjectPool<PlacePointPtr>;

  Engine::Task<> WaitForPurchaseAsync();
  void PlaceFirstWorker(Workers::Worker& worker);
  void PlaceOtherWorkers();

  Common::WorkerPlaceTable workerPlaces;
  glm::vec3 firstWorkerRotate{0.0f};
  Engine::Handle<Common::OpenerBackground> openerBackground;
  float firstWorkerYOffset = 0.0f;
  float firstWorkerMaxXOffset = 0.0f;
  glm::vec4 firstWorkerMaxXOffsetColor{1.0f, 0.58f, 0.22f, 1.0f};
  Engine::Handle<Utils::PlacingObjects::HorizontalPlacementPointsWithPercent> workersPositions;
  Engine::Handle<Engine::GameObject> rootOpeningTunnelVFX;
  float pastTimeOpening = 0.0f;
  std::shared_ptr<Pool> workPositionPool;
  bool isBuildingInProgress = false;
};

}  // namespace Orvane::Game::WorkCells::WorkingCells
