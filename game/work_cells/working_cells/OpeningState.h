#pragma once
// The common part of the two stages in which the cell's workers open ground against the clock:
// digging the tunnel and building the mine. Progress is counted in worker-seconds (every worker
// in the cell adds one second of work per second of game time) against the cell's time for one
// worker, and shown on the stage's own background. The first worker of the cell works at the
// background's front; the others stand on points (WorkerStands) by the rules of each stage.
#include <cstddef>
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "game/work_cells/common/OpenerBackground.h"
#include "game/work_cells/common/WorkerStands.h"
#include "game/work_cells/working_cells/BaseState.h"
#include "utils/placing_objects/HorizontalPlacementPointsWithPercent.h"

namespace Orvane::Game::Workers {
class Worker;
}

namespace Orvane::Game::WorkCells::WorkingCells {

class OpeningState : public BaseState {
 public:
  bool IsBuildingInProgress() const { return isBuildingInProgress; }
  // Worker-seconds worked over the seconds one worker needs; not clamped.
  float CurrentPercent() const { return pastTimeOpening / static_cast<float>(SecondsByOneWorker()); }
  float PastTimeOpening() const { return pastTimeOpening; }
  // A saved game's progress: the worker-seconds done and whether the work had started.
  void RestoreProgress(float seconds, bool started) {
    pastTimeOpening = seconds;
    isBuildingInProgress = started;
  }
  // The level data as loaded, for validation: null where the level names nothing.
  Utils::PlacingObjects::HorizontalPlacementPointsWithPercent* WorkersPositions() const { return workersPositions.TryGet(); }

  // Level data set up in code (tests, generated levels).
  struct Layout {
    Engine::Handle<Common::OpenerBackground> openerBackground;
    Engine::Handle<Utils::PlacingObjects::HorizontalPlacementPointsWithPercent> workersPositions;
    Engine::Handle<Engine::GameObject> rootOpeningTunnelVFX;
    glm::vec3 firstWorkerRotate{0.0f};
    float firstWorkerYOffset = 0.0f;
    float firstWorkerMaxXOffset = 0.0f;
  };
  void Configure(const Layout& layout);

  // Registers the settings of the first worker and of the work points, in this order, under
  // their editor headers; each stage registers its own after them.
  template <class Stage>
  static void DescribeFrontSettings(Engine::ComponentRegistration<Stage>& r) {
    r.Header("First worker").Field("firstWorkerRotate", &OpeningState::firstWorkerRotate);
    r.Field("openerBackground", &OpeningState::openerBackground);
    r.Field("firstWorkerYOffset", &OpeningState::firstWorkerYOffset);
    r.Field("firstWorkerMaxXOffset", &OpeningState::firstWorkerMaxXOffset);
    r.Header("First worker Debug").Field("firstWorkerMaxXOffsetColor", &OpeningState::firstWorkerMaxXOffsetColor);
    r.Header("Other workers").Field("workersPositions", &OpeningState::workersPositions);
  }

 protected:
  OpeningState() = default;
  // A copy takes the settings; the progress and the points start afresh.
  OpeningState(const OpeningState& other);

  // The cell's seconds for one worker to finish this stage alone.
  virtual std::int32_t SecondsByOneWorker() const = 0;

  // From here on the stage works for good: its object is made active.
  void StartWork();
  // Adds the frame's work of the cell's `workers` and shows the progress on the background.
  void AddFrameWork(std::size_t workers);
  // Stands `worker` at the front, at `depth` or, without one, at its own depth; its walk keeps
  // its legs moving along the front.
  void PlaceFirstWorker(Workers::Worker& worker, std::optional<float> depth);
  void ShowEffects(bool shown) { rootOpeningTunnelVFX->SetActive(shown); }

  Common::OpenerBackground& Background() const { return openerBackground.Get(); }
  Utils::PlacingObjects::HorizontalPlacementPointsWithPercent& Positions() const { return workersPositions.Get(); }

  Common::WorkerStands stands;

 private:
  ORVANE_REFLECTED;

  glm::vec3 firstWorkerRotate{0.0f};
  Engine::Handle<Common::OpenerBackground> openerBackground;
  float firstWorkerYOffset = 0.0f;
  float firstWorkerMaxXOffset = 0.0f;
  glm::vec4 firstWorkerMaxXOffsetColor{1.0f, 0.58f, 0.22f, 1.0f};
  Engine::Handle<Utils::PlacingObjects::HorizontalPlacementPointsWithPercent> workersPositions;
  // Registered by each stage, under its own header.
  Engine::Handle<Engine::GameObject> rootOpeningTunnelVFX;
  float pastTimeOpening = 0.0f;
  bool isBuildingInProgress = false;
};

}  // namespace Orvane::Game::WorkCells::WorkingCells
