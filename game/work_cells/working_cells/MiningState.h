#pragma once
// Stage 6, the last: once the mine is built and a set delay has passed, the cell produces gold
// into its pile once a second, GoldIncomePerSecond for each worker in the cell, up to the cell's
// GoldStorageCapacity. A full pile stops mining until gold is taken out, by the player's tap
// (CollectGoldManually) or by the manager unit (WithdrawGold); either restarts it. At most one
// mining loop runs at a time: isMining is its only guard. Where the level has a fresh start, its
// income multiplier scales what every tick makes, and the tick reports the gold made to it.
#include <cstdint>
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "engine/async/Cancellation.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflection.h"
#include "engine/async/Task.h"
#include "engine/core/Transform.h"
#include "game/fresh_start/FreshStart.h"
#include "game/resources_system/ResourcesStorage.h"
#include "game/work_cells/WorkingCellView.h"
#include "game/work_cells/common/WorkerStands.h"
#include "game/work_cells/working_cells/BaseState.h"
#include "utils/PileOfGoldSlider.h"
#include "utils/placing_objects/PlacementPoints.h"

namespace Orvane::Game::WorkCells::WorkingCells {

class MiningState : public BaseState {
 public:
  void Init(ResourcesSystem::ResourcesStorage& resourcesStorage, FreshStart::FreshStart* freshStart);
  void Setup(WorkCells::WorkingCell& workingCell) override;

  // The player's tap: the whole pile goes into the gold account; an empty pile is ignored.
  void CollectGoldManually();
  // Takes up to `targetValue` from the pile and returns the amount taken.
  std::int64_t WithdrawGold(std::int64_t targetValue);

  bool IsMining() const { return isMining; }
  // The gold one miner of the cell makes a second, with the fresh start's multiplier applied, in
  // whole coins rounded down (the hundredths are made too, over time).
  std::int64_t IncomePerMinerPerSecond() const;
  // A saved game's pile; call after RestoreStage. A mine shown with room in its pile fills again
  // (from its next tick); a full one waits, as it would have, for gold to be taken out.
  void RestorePile(std::int64_t amount);
  // The pile's capacity changed (the mine was levelled): the views follow, and a full pile that
  // now has room fills again from its next tick.
  void RefreshCapacity();
  bool HasGoldToWithdraw() const { return currentGoldAmount > 0; }
  std::int64_t CurrentGoldAmount() const { return currentGoldAmount; }
  // Piles the player has emptied by a tap, since the mine opened.
  std::int32_t ManualCollections() const { return manualCollections; }
  // World X and Y of the point where the manager unit collects the pile.
  glm::vec2 CollectPoint() const;
  // The level data as loaded, for validation: null where the level names nothing.
  Engine::Transform* CollectPointTransform() const { return settings.collectPoint.TryGet(); }
  Utils::PlacingObjects::PlacementPoints* WorkersPoints() const { return settings.workersPoints.TryGet(); }

  // The stage's level data; a copy takes these, with an empty pile and no workers placed.
  struct Settings {
    float delayBeforeStartMining = 0.0f;
    Engine::Handle<Engine::Transform> collectPoint;
    Engine::Handle<Engine::GameObject> manualCollectGoldVfx;
    Engine::Handle<Utils::PileOfGoldSlider> pileOfGoldSlider;
    Engine::Handle<WorkingCellView> uiWidget;
    Engine::Handle<Utils::PlacingObjects::PlacementPoints> workersPoints;
  };
  Settings settings;

  // The gold one tick adds with `workers` in the cell, from `amount`, stopping at `capacity`: a
  // pile is a 64-bit amount like the gold, and a large income times many workers stops at the
  // limit of the range (engine/base/SaturatingMath.h) before the clamp, never wraps.
  static std::int64_t NextPileAmount(std::int64_t amount, std::int64_t incomePerSecond, std::size_t workers,
                                     std::int64_t capacity);
  // As above at `incomePercent` percent of the income, the hundredths below a coin carried in
  // `remainder` from tick to tick (FreshStart::ScaleIncome).
  static std::int64_t NextPileAmount(std::int64_t amount, std::int64_t incomePerSecond, std::size_t workers,
                                     std::int64_t capacity, std::int64_t incomePercent, std::int32_t& remainder);

 protected:
  void Update() override;

 private:
  ORVANE_REFLECTED;
  Engine::Task<> WaitForMineAsync();
  void TryStartMiningProcess();
  void TryStopMiningProcess();
  Engine::Task<> StartMiningProcessAsync(float delay, Engine::CancellationToken token);
  // Shows the pile on the cell's widget and slider. While the scene's presentation is paused (a
  // catch-up plays hours nobody sees) the views are left behind and Update puts them right
  // before the next picture.
  void UpdateProgressVisualFeedBack();

  Common::WorkerStands stands;
  bool viewsBehind = false;
  ResourcesSystem::ResourcesStorage* resourcesStorage = nullptr;
  FreshStart::FreshStart* freshStart = nullptr;  // null where the level has no fresh start
  std::int64_t currentGoldAmount = 0;
  std::int32_t incomeRemainder = 0;  // hundredths of a coin the multiplier left over
  std::int32_t manualCollections = 0;
  bool isMining = false;
  std::optional<Engine::CancellationTokenSource> miningToken;
};

}  // namespace Orvane::Game::WorkCells::WorkingCells
