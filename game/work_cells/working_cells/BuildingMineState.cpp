#include "game/work_cells/working_cells/BuildingMineState.h"

#include "engine/async/Awaitables.h"
#include "engine/reflect/Registration.h"
#include "engine/audio/SoundCues.h"
#include "game/GameSounds.h"
#include "game/work_cells/WorkingCell.h"
#include "game/workers/Worker.h"

using Orvane::Game::WorkCells::WorkingCells::BaseState;
using Orvane::Game::WorkCells::WorkingCells::BuildingMineState;
using Orvane::Game::WorkCells::WorkingCells::OpeningState;

ORVANE_REGISTER_COMPONENT(BuildingMineState, "BuildingMineState") {
  r.Base<BaseState>();
  OpeningState::DescribeFrontSettings(r);
  OpeningState::DescribeEffects(r, "VFX");
}

namespace Orvane::Game::WorkCells::WorkingCells {

std::int32_t BuildingMineState::SecondsByOneWorker() const { return WorkingCell().SecondsOpeningMineByOneWorker(); }

void BuildingMineState::Setup(WorkCells::WorkingCell& workingCell) {
  BaseState::Setup(workingCell);
  WaitForPurchaseAsync().Forget();
  // The first worker works at the front and takes no point; workers beyond the points stay
  // where they are.
  stands.Setup(Positions().SharedPoints(), nullptr, {.firstPlaced = 1});
}

Engine::Task<> BuildingMineState::WaitForPurchaseAsync() {
  co_await Engine::WaitUntil([this] { return WorkingCell().IsBuyMine(); }, Engine::Timing::Early,
                             GetCancellationTokenOnDestroy());
  if (EnteredByRestore()) co_return;
  StartWork();
}

void BuildingMineState::Update() {
  const auto& workers = WorkingCell().Workers();
  AddFrameWork(workers.size());
  // The completion test comes before the placing, and the frame goes on: the workers are placed
  // once more on the completing frame.
  if (CurrentPercent() >= 1.0f) {
    SetCompleted();
    Engine::Audio::PlayCue(Sounds::MINE_DONE);
    Root().SetActive(false);
  }
  if (!workers.empty()) {
    // Unlike the tunnel, the first worker keeps its own depth.
    PlaceFirstWorker(workers.front().Get(), std::nullopt);
    stands.Place(workers);
    ShowEffects(true);
  } else {
    ShowEffects(false);
  }
}

}  // namespace Orvane::Game::WorkCells::WorkingCells
