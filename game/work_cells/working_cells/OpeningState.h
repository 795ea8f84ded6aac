#pragma once
// The common part of the two stages in which the cell's workers open ground against the clock:
// digging the tunnel and building the mine. Progress is counted in worker-seconds (every worker
// in the cell adds one second of work per second of game time) against the cell's time for one
// worker, and shown on the stage's own background. The first worker of the cell works at the
// background's front; the others stand on points (WorkerStands) by the rules of each stage.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/reflect/Reflection.h"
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
  Utils::PlacingObjects::HorizontalPlacementPointsWithPercent* WorkersPositions() const {
    return front.workersPositions.TryGet();
  }

  // The level data both stages share; a copy of a stage takes these, and its progress and
  // points start afresh.
  struct FrontSettings {
    glm::vec3 firstWorkerRotate{0.0f};
    Engine::Handle<Common::OpenerBackground> openerBackground;
    float firstWorkerYOffset = 0.0f;
    float firstWorkerMaxXOffset = 0.0f;
    glm::vec4 firstWorkerMaxXOffsetColor{1.0f, 0.58f, 0.22f, 1.0f};
    Engine::Handle<Utils::PlacingObjects::HorizontalPlacementPointsWithPercent> workersPositions;
    Engine::Handle<Engine::GameObject> rootOpeningTunnelVFX;
  };
  FrontSettings front;

  // Registers the settings of the first worker and of the work points, in this order, under
  // their editor headers; each stage registers its own after them, and the effects (under a
  // header of its own).
  template <class Stage>
  static void DescribeFrontSettings(Engine::ComponentRegistration<Stage>& r) {
    r.Settings(&OpeningState::front)
        .Header("First worker")
        .Field("firstWorkerRotate", &FrontSettings::firstWorkerRotate)
        .Field("openerBackground", &FrontSettings::openerBackground)
        .Field("firstWorkerYOffset", &FrontSettings::firstWorkerYOffset)
        .Field("firstWorkerMaxXOffset", &FrontSettings::firstWorkerMaxXOffset)
        .Header("First worker Debug")
        .Field("firstWorkerMaxXOffsetColor", &FrontSettings::firstWorkerMaxXOffsetColor)
        .Header("Other workers")
        .Field("workersPositions", &FrontSettings::workersPositions);
  }
  template <class Stage>
  static void DescribeEffects(Engine::ComponentRegistration<Stage>& r, std::string header) {
    r.Settings(&OpeningState::front)
        .Header(std::move(header))
        .Field("rootOpeningTunnelVFX", &FrontSettings::rootOpeningTunnelVFX);
  }

 protected:
  OpeningState() = default;

  // The cell's seconds for one worker to finish this stage alone.
  virtual std::int32_t SecondsByOneWorker() const = 0;

  // From here on the stage works for good: its object is made active.
  void StartWork();
  // Adds the frame's work of the cell's `workers` and shows the progress on the background.
  void AddFrameWork(std::size_t workers);
  // Stands `worker` at the front, at `depth` or, without one, at its own depth; its walk keeps
  // its legs moving along the front.
  void PlaceFirstWorker(Workers::Worker& worker, std::optional<float> depth);
  void ShowEffects(bool shown) { front.rootOpeningTunnelVFX->SetActive(shown); }

  Common::OpenerBackground& Background() const { return front.openerBackground.Get(); }
  Utils::PlacingObjects::HorizontalPlacementPointsWithPercent& Positions() const {
    return front.workersPositions.Get();
  }

  Common::WorkerStands stands;

 private:
  ORVANE_REFLECTED;

  float pastTimeOpening = 0.0f;
  bool isBuildingInProgress = false;
};

}  // namespace Orvane::Game::WorkCells::WorkingCells
