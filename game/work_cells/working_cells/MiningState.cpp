/*
 * Fills a mine's pile of gold second by second and lets it be collected or withdrawn. The stage
 * appears once the mine is built, and after a delay a loop starts that adds income until the pile
 * is full and then stops itself. Taking gold starts the loop again, as a restore or a larger
 * capacity can. The loop and the withdrawals share currentGoldAmount, and isMining prevents a
 * second loop from being started beside the first.
 */
#include "game/work_cells/working_cells/MiningState.h"

#include <algorithm>
#include <limits>

#include "engine/async/Awaitables.h"
#include "engine/core/Scene.h"
#include "engine/reflect/Registration.h"
#include "engine/base/SaturatingMath.h"
#include "engine/audio/SoundCues.h"
#include "game/GameSounds.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/working_cells/BuildingMineState.h"
#include "game/workers/Worker.h"

using Orvane::Game::WorkCells::WorkingCells::BaseState;
using Orvane::Game::WorkCells::WorkingCells::MiningState;

ORVANE_REGISTER_COMPONENT(MiningState, "MiningState") {
  r.Base<BaseState>();
  r.Settings(&MiningState::settings)
      .Field("delayBeforeStartMining", &MiningState::Settings::delayBeforeStartMining)
      .Min(0)
      .Space()
      .Field("collectPoint", &MiningState::Settings::collectPoint)
      .Field("manualCollectGoldVfx", &MiningState::Settings::manualCollectGoldVfx)
      .Field("pileOfGoldSlider", &MiningState::Settings::pileOfGoldSlider)
      .Field("uiWidget", &MiningState::Settings::uiWidget)
      .Header("Workers Points")
      .Field("workersPoints", &MiningState::Settings::workersPoints);
}

namespace Orvane::Game::WorkCells::WorkingCells {

namespace {
constexpr float MINING_PERIOD_SECONDS = 1.0f;
}  // namespace

void MiningState::Init(ResourcesSystem::ResourcesStorage& storage, FreshStart::FreshStart* freshStartValue) {
  resourcesStorage = &storage;
  freshStart = freshStartValue;
}

std::int64_t MiningState::IncomePerMinerPerSecond() const {
  const std::int64_t income = WorkingCell().MinerIncomePerSecond();
  if (!freshStart) return income;
  // A throwaway remainder, so that asking for the income leaves alone the fraction which the
  // mining loop carries in incomeRemainder.
  std::int32_t belowACoin = 0;
  return FreshStart::FreshStart::ScaleIncome(income, freshStart->IncomePercent(), belowACoin);
}

void MiningState::Setup(WorkCells::WorkingCell& workingCell) {
  BaseState::Setup(workingCell);
  WaitForMineAsync().Forget();
  // Every worker, the first included; points are never released in this stage, so a worker
  // that comes back gets its own point again.
  stands.Setup(settings.workersPoints->SharedPoints(), nullptr, {.firstPlaced = 0, .skipUnchanged = true});
}

glm::vec2 MiningState::CollectPoint() const {
  const glm::vec3 position = settings.collectPoint->Position();
  return {position.x, position.y};
}

Engine::Task<> MiningState::WaitForMineAsync() {
  co_await Engine::WaitUntil([this] { return WorkingCell().BuildingMineState().IsCompleted(); }, Engine::Timing::Late,
                             GetCancellationTokenOnDestroy());
  // A restored stage ends its wait here; RestorePile starts the mining for it instead.
  if (EnteredByRestore()) co_return;
  Root().SetActive(true);
  co_await Engine::Delay(settings.delayBeforeStartMining, Engine::Timing::Early);
  TryStartMiningProcess();
}

void MiningState::TryStartMiningProcess() {
  if (isMining) return;
  // Set before the launch, because the loop runs only while the flag is true.
  isMining = true;
  // Also bound to the stage's destruction, so a loop never outlives its object.
  miningToken = Engine::CancellationTokenSource::CreateLinked({GetCancellationTokenOnDestroy()});
  StartMiningProcessAsync(MINING_PERIOD_SECONDS, miningToken->Token()).Forget();
}

// The loop also calls this on itself when the pile is full. It is not waiting at that moment, so
// it finishes its pass, updates the views and then leaves because isMining is false.
void MiningState::TryStopMiningProcess() {
  if (!isMining) return;
  isMining = false;
  miningToken->Cancel();
  miningToken->Dispose();
  miningToken.reset();
}

std::int64_t MiningState::NextPileAmount(std::int64_t amount, std::int64_t incomePerSecond, std::size_t workers,
                                         std::int64_t capacity) {
  // This overload works at the base percentage and drops the remainder, so nothing is carried
  // between calls.
  std::int32_t remainder = 0;
  return NextPileAmount(amount, incomePerSecond, workers, capacity, FreshStart::FreshStart::BASE_PERCENT, remainder);
}

// Negative capacity, amount and income count as zero. With 90 in a pile of 100, income 5 and 3
// workers, the raw income is 15; if scaling leaves it at 15, the room of 10 limits the result to
// 100. An amount above the capacity comes back as the capacity, and a full pile returns early
// without touching the remainder.
std::int64_t MiningState::NextPileAmount(std::int64_t amount, std::int64_t incomePerSecond, std::size_t workers,
                                         std::int64_t capacity, std::int64_t incomePercent, std::int32_t& remainder) {
  capacity = std::max<std::int64_t>(capacity, 0);
  amount = std::max<std::int64_t>(amount, 0);
  if (amount >= capacity) return capacity;
  // The count is capped while still unsigned, so the conversion to a signed number cannot turn it
  // negative.
  const auto miners = static_cast<std::int64_t>(std::min<std::size_t>(workers, Engine::AMOUNT_MAX));
  const std::int64_t raw = Engine::SaturatingMul(std::max<std::int64_t>(incomePerSecond, 0), miners);
  const std::int64_t made = FreshStart::FreshStart::ScaleIncome(raw, incomePercent, remainder);
  // Both are from 0 to the capacity: the room cannot wrap, and the room left bounds the sum.
  const std::int64_t room = capacity - amount;
  return amount + std::min(made, room);
}

Engine::Task<> MiningState::StartMiningProcessAsync(float delay, Engine::CancellationToken token) {
  UpdateProgressVisualFeedBack();
  while (isMining) {
    co_await Engine::Delay(delay, Engine::Timing::Early, token);
    // Income, capacity and workers are read again after each delay, so a change counts from the
    // next tick. A tick without workers adds no income, but the loop keeps running.
    const WorkCells::WorkingCell& cell = WorkingCell();
    const std::int64_t capacity = cell.PileCapacity();
    const std::int64_t before = currentGoldAmount;
    const std::int64_t percent = freshStart ? freshStart->IncomePercent() : FreshStart::FreshStart::BASE_PERCENT;
    currentGoldAmount = NextPileAmount(currentGoldAmount, cell.MinerIncomePerSecond(), cell.Workers().size(), capacity,
                                       percent, incomeRemainder);
    // Records what entered the pile, not what was made: if 15 are made with room for 10, the
    // record gets 10.
    if (freshStart) freshStart->RecordEarned(currentGoldAmount - before);
    if (currentGoldAmount >= capacity) TryStopMiningProcess();
    UpdateProgressVisualFeedBack();
  }
}

void MiningState::UpdateProgressVisualFeedBack() {
  // While presentation is paused the amounts go on changing and only the drawing is skipped. The
  // flag makes Update draw the latest state later, once for all the skipped changes.
  if (const Engine::Scene* scene = GetGameObject().GetScene(); scene && scene->PresentationPaused()) {
    viewsBehind = true;
    return;
  }
  viewsBehind = false;
  const std::int64_t capacity = WorkingCell().PileCapacity();
  settings.uiWidget->UpdateStorageCapacityView(currentGoldAmount, capacity);
  settings.pileOfGoldSlider->SetSliderValue(static_cast<float>(currentGoldAmount) / static_cast<float>(capacity));
}

void MiningState::RestorePile(std::int64_t amount) {
  // Stored before the test for a hidden stage, so the amount is kept in either case. IsActive must
  // already reflect the saved stage, so RestoreStage has to run before this.
  currentGoldAmount = amount;
  // A mine not yet shown keeps its views as the set-up left them.
  if (!IsActive()) return;
  UpdateProgressVisualFeedBack();
  // A pile restored full stays idle until gold is taken or the capacity grows.
  if (IsActive() && currentGoldAmount < WorkingCell().PileCapacity()) TryStartMiningProcess();
}

void MiningState::RefreshCapacity() {
  if (!IsActive() || !settings.uiWidget.TryGet()) return;
  // A pile that stopped at 100 of 100 starts again when the capacity becomes 150. If the loop is
  // already running, TryStartMiningProcess changes nothing.
  UpdateProgressVisualFeedBack();
  // Mining starts on its own after the opening delay; only a pile that stopped full restarts here.
  if (currentGoldAmount > 0 && currentGoldAmount < WorkingCell().PileCapacity()) TryStartMiningProcess();
}

void MiningState::CollectGoldManually() {
  if (currentGoldAmount <= 0) return;
  // The gold is credited before the pile is emptied, since the pile's field is the only record of
  // the amount.
  resourcesStorage->AddGold(currentGoldAmount);
  currentGoldAmount = 0;
  // The counter stays at its highest value instead of overflowing.
  if (manualCollections < std::numeric_limits<std::int32_t>::max()) ++manualCollections;
  Engine::Audio::PlayCue(Sounds::COIN);
  UpdateProgressVisualFeedBack();
  TryStartMiningProcess();
  settings.manualCollectGoldVfx->SetActive(true);
}

// Takes no more than the pile holds: asked for 50 with 30 there, it returns 30, and a negative
// request takes 0. The storage is not credited here, so the caller has to carry the returned
// amount on.
std::int64_t MiningState::WithdrawGold(std::int64_t targetValue) {
  const std::int64_t taken = std::clamp<std::int64_t>(targetValue, 0, currentGoldAmount);
  currentGoldAmount -= taken;
  UpdateProgressVisualFeedBack();
  TryStartMiningProcess();
  return taken;
}

void MiningState::Update() {
  // Comes before the early return, so a mine without workers also catches up its views.
  if (viewsBehind) UpdateProgressVisualFeedBack();
  const auto& workers = WorkingCell().Workers();
  if (workers.empty()) return;
  stands.Place(workers);
}

}  // namespace Orvane::Game::WorkCells::WorkingCells
