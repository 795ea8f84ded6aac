/*
 * Runs the digging of a tunnel from the first worker to completion. Setup prepares the stands and
 * starts a wait, which calls StartWork once the cell has a worker. From then on Update adds the
 * work, places the workers and moves the buffer points along with the front, until progress
 * reaches 1 and the stage hides its own object.
 */
#include "game/work_cells/working_cells/BuildTunnelState.h"

#include "engine/async/Awaitables.h"
#include "engine/reflect/Registration.h"
#include "engine/audio/SoundCues.h"
#include "game/GameSounds.h"
#include "game/work_cells/WorkingCell.h"
#include "game/workers/Worker.h"

using Orvane::Game::WorkCells::WorkingCells::BaseState;
using Orvane::Game::WorkCells::WorkingCells::BuildTunnelState;
using Orvane::Game::WorkCells::WorkingCells::OpeningState;

ORVANE_REGISTER_COMPONENT(BuildTunnelState, "BuildTunnelState") {
  r.Base<BaseState>();
  OpeningState::DescribeFrontSettings(r);
  r.Settings(&BuildTunnelState::settings)
      .Header("Other buffer workers")
      .Field("bufferPoints", &BuildTunnelState::Settings::bufferPoints);
  OpeningState::DescribeEffects(r, "VFXs");
}

namespace Orvane::Game::WorkCells::WorkingCells {

std::int32_t BuildTunnelState::SecondsByOneWorker() const { return WorkingCell().SecondsOpeningTunnelByOneWorker(); }

void BuildTunnelState::Setup(WorkCells::WorkingCell& workingCell) {
  BaseState::Setup(workingCell);
  // Kept before anything moves: MoveBufferPoints adds the front's whole offset to this position
  // each frame, so the shifts don't pile up.
  bufferPointsStartPosition = settings.bufferPoints->GetTransform().Position();
  // The first worker digs at the front and takes no point.
  auto work = Positions().SharedPoints();
  auto buffer = settings.bufferPoints->SharedPoints();
  stands.Setup(std::move(work), std::move(buffer), {.firstPlaced = 1});
  WaitForFirstWorkerAsync().Forget();
}

Engine::Task<> BuildTunnelState::WaitForFirstWorkerAsync() {
  co_await Engine::WaitUntil([this] { return !WorkingCell().Workers().empty(); }, Engine::Timing::Early,
                             GetCancellationTokenOnDestroy());
  if (EnteredByRestore()) co_return;
  StartWork();
}

// A point counts as reached at equality too: one at 0.4 of the opening is free to work on from
// progress 0.4 onwards.
bool BuildTunnelState::IsReached(const PlacePoint& workPoint) const {
  return Positions().GetPointPercent(workPoint) <= CurrentPercent();
}

void BuildTunnelState::Update() {
  const auto& workers = WorkingCell().Workers();
  // Work is added first, so that the placing and the completion test below go by this frame's
  // progress. An empty cell adds zero workers' work.
  AddFrameWork(workers.size());
  const auto reached = [this](const PlacePoint& point) { return IsReached(point); };
  if (!workers.empty()) {
    PlaceFirstWorker(workers.front().Get(), settings.bufferPoints->GetTransform().Position().z);
    // Moved before the placing, so waiting workers get this frame's buffer positions. Only X
    // shifts, so the depth handed to the first worker stays the same.
    MoveBufferPoints();
    stands.Place(workers, reached);
    ShowEffects(true);
  } else {
    ShowEffects(false);
  }
  // Called for an empty cell as well, so that the departure of the last worker is also passed on
  // to the stands.
  stands.Release(workers, reached);
  if (CurrentPercent() >= 1.0f) {
    SetCompleted();
    Engine::Audio::PlayCue(Sounds::STAGE_DONE);
    Root().SetActive(false);
  }
}

void BuildTunnelState::MoveBufferPoints() {
  settings.bufferPoints->GetTransform().SetPosition(bufferPointsStartPosition +
                                                    glm::vec3(Background().MinerXOffset(), 0.0f, 0.0f));
}

}  // namespace Orvane::Game::WorkCells::WorkingCells
