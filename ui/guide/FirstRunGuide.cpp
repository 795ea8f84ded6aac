/*
 * Leads a new player through the game with a text and an arrow. Each Update works the hint out
 * afresh from the state of the level: RoadHint until the first road is done, StepHint until the
 * follow-up steps are done, and NextGoalHint once the player has been idle. The chosen Hint goes
 * to GlowCell, which lights a cell to drag a miner to, and to Show, which fills the panel and
 * places the arrow. Say puts a short line in place of the hint for a while. Progress through the
 * road and the steps is kept in the settings store.
 */
#include "ui/guide/FirstRunGuide.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/reflect/Registration.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/HitShape2D.h"
#include "engine/scene_render/Camera.h"
#include "engine/ui/UiCanvas.h"
#include "game/GameLines.h"
#include "game/work_cells/storehouse_cell/StorehouseCell.h"
#include "game/work_cells/working_cells/BuildTunnelState.h"
#include "game/work_cells/working_cells/BuildingMineState.h"
#include "game/work_cells/working_cells/MiningState.h"
#include "game/work_cells/working_cells/ReadyTunnelState.h"
#include "game/workers/Worker.h"
#include "game/workers/manager/ManagerUnit.h"
#include "ui/widgets/MineUpgradeUi.h"
#include "ui/widgets/StoreHouseCellUi.h"
#include "ui/widgets/TransportUpgradeUi.h"
#include "game/work_cells/storehouse_cell/TransportLevels.h"
#include "ui/widgets/WorkingCellUi.h"

using Orvane::UI::Guide::FirstRunGuide;

ORVANE_REGISTER_COMPONENT(FirstRunGuide, "FirstRunGuide") {
  using C = FirstRunGuide;
  auto s = r.Settings(&C::settings);
  s.Field("spawner", &C::Settings::spawner).Tooltip("the spawner whose workers the road starts with");
  s.Field("spawnButton", &C::Settings::spawnButton).Tooltip("the hire button the first step points at");
  s.Field("panel", &C::Settings::panel).Tooltip("shown while a hint is");
  s.Field("label", &C::Settings::label);
  s.Field("arrow", &C::Settings::arrow).Tooltip("its pivot stands just above the target");
  s.Field("idleSeconds", &C::Settings::idleSeconds).Above(0.0f).Tooltip("untouched this long, the next goal is shown");
  s.Header("The first road").Field("hireText", &C::Settings::hireText);
  s.Field("dragText", &C::Settings::dragText);
  s.Field("digText", &C::Settings::digText);
  s.Field("tapCellText", &C::Settings::tapCellText);
  s.Field("buyText", &C::Settings::buyText);
  s.Field("buildText", &C::Settings::buildText);
  s.Field("fillText", &C::Settings::fillText);
  s.Field("collectText", &C::Settings::collectText);
  s.Header("Next goals").Field("fullPileText", &C::Settings::fullPileText);
  s.Field("hireMoreText", &C::Settings::hireMoreText);
  s.Field("nextCellText", &C::Settings::nextCellText);
  s.Field("upgradeText", &C::Settings::upgradeText);
  s.Field("mineLevelText", &C::Settings::mineLevelText);
  s.Field("transportText", &C::Settings::transportText);
  s.Header("After the first road").Field("secondMinerText", &C::Settings::secondMinerText);
  s.Field("secondMineText", &C::Settings::secondMineText);
  s.Field("upgradeStepText", &C::Settings::upgradeStepText);
  s.Field("upgradePressText", &C::Settings::upgradePressText);
  s.Field("managerText", &C::Settings::managerText);
  s.Field("managerSeconds", &C::Settings::managerSeconds).Above(0.0f).Tooltip("how long the word on the manager shows");
  s.Header("Why a tap or a drop did nothing")
      .Field("lineSeconds", &C::Settings::lineSeconds)
      .Above(0.0f)
      .Tooltip("how long such a line shows in place of the hint");
  s.Field("storehouseTopLine", &C::Settings::storehouseTopLine);
  s.Field("dropNowhereLine", &C::Settings::dropNowhereLine).Tooltip("a miner released off every working cell");
  s.Field("dropClosedLine", &C::Settings::dropClosedLine).Tooltip("a miner released on a cell no neighbour opens");
  s.Field("cellClosedLine", &C::Settings::cellClosedLine).Tooltip("a tap on a cell no neighbour opens yet");
  s.Field("cellOpenLine", &C::Settings::cellOpenLine).Tooltip("a tap on a cell that waits for a miner");
  s.Field("diggingLine", &C::Settings::diggingLine);
  s.Field("buildingLine", &C::Settings::buildingLine);
  s.Field("pileEmptyLine", &C::Settings::pileEmptyLine);
  s.Field("noMinerLine", &C::Settings::noMinerLine).Tooltip("a tap on an empty mine no miner works");
}

namespace Orvane::UI::Guide {

using Game::WorkCells::WorkingCell;

// Any of the three may be null. Without a store the guide starts from the beginning and saves
// nothing, and without a gold storage CanAfford answers yes to every price.
void FirstRunGuide::Init(Engine::SettingsStore* settingsStore, Engine::Input::PointerInput* pointerInput,
                         Game::ResourcesSystem::ResourcesStorage* goldStorage) {
  gold = goldStorage ? Engine::Handle<Game::ResourcesSystem::ResourcesStorage>(goldStorage)
                     : Engine::Handle<Game::ResourcesSystem::ResourcesStorage>();
  store = settingsStore;
  pointer = pointerInput;
  // The presence of the key is what counts here; its value is not read.
  roadDone = store && store->HasKey(GUIDE_DONE_KEY);
  // Clamping keeps a stored number usable: one below 0 starts at the first step, and one above
  // STEP_COUNT counts as having finished them.
  stepsDone =
      store && store->HasKey(GUIDE_STEPS_KEY) ? std::clamp(store->GetInt(GUIDE_STEPS_KEY, 0), 0, STEP_COUNT) : 0;
}

void FirstRunGuide::OnEnable() { Engine::UI::SetPlayerLineOutput(this); }

void FirstRunGuide::OnDisable() {
  // Another output may have taken over since OnEnable, and clearing it here would silence that
  // one.
  if (Engine::UI::CurrentPlayerLineOutput() == this) Engine::UI::SetPlayerLineOutput(nullptr);
}

// Looks the key up in a table of the configured lines and shows the match for lineSeconds. A new
// line replaces the one on show and restarts its time; an unknown key or an empty text leaves the
// present line alone.
void FirstRunGuide::Say(std::string_view key) {
  namespace Lines = Game::Lines;
  const std::pair<std::string_view, const std::string*> LINES[] = {{Lines::STOREHOUSE_TOP, &settings.storehouseTopLine},
                                                                   {Lines::DROP_NOWHERE, &settings.dropNowhereLine},
                                                                   {Lines::DROP_CLOSED, &settings.dropClosedLine},
                                                                   {Lines::CELL_CLOSED, &settings.cellClosedLine},
                                                                   {Lines::CELL_OPEN, &settings.cellOpenLine},
                                                                   {Lines::DIGGING, &settings.diggingLine},
                                                                   {Lines::BUILDING, &settings.buildingLine},
                                                                   {Lines::PILE_EMPTY, &settings.pileEmptyLine},
                                                                   {Lines::NO_MINER, &settings.noMinerLine}};
  for (const auto& [name, text] : LINES) {
    if (name != key || text->empty()) continue;
    saidLine = *text;
    saidSecondsLeft = settings.lineSeconds;
    return;
  }
}

// The road, the steps and the idle wait are separate ifs and not an else chain, so a stage
// finished in this frame hands over to the next one at once. A said line counts down in unscaled
// time, before the level is looked for, so it runs out even without a level.
void FirstRunGuide::Update() {
  if (!saidLine.empty()) {
    saidSecondsLeft -= Engine::Time::UnscaledDeltaTime();
    if (saidSecondsLeft <= 0.0f) saidLine.clear();
  }
  if (!FindLevel()) return Show({});
  Hint hint;
  if (!roadDone) {
    hint = RoadHint();
    // RoadHint sets roadDone itself when it sees the first collection, so the change is noticed
    // and saved here, once.
    if (roadDone && store) {
      store->SetInt(GUIDE_DONE_KEY, 1);
      store->Save();
    }
  }
  if (roadDone && stepsDone < STEP_COUNT) hint = StepHint();
  if (roadDone && stepsDone >= STEP_COUNT) {
    // Any press or release restarts the wait for the next goal.
    const std::uint64_t activity = pointer ? pointer->ActivityCount() : 0;
    if (activity != seenActivity) {
      seenActivity = activity;
      secondsIdle = 0.0f;
    } else {
      secondsIdle += Engine::Time::UnscaledDeltaTime();
    }
    if (secondsIdle >= settings.idleSeconds) hint = NextGoalHint();
  }
  GlowCell(hint.action == Action::Drag
               ? dynamic_cast<WorkingCell*>(hint.target ? hint.target->GetComponent<WorkingCell>() : nullptr)
               : nullptr);
  Show(hint);
}

void FirstRunGuide::GlowCell(WorkingCell* cell) {
  WorkingCell* glowing = glowingCell.TryGet();
  // While a miner is being dragged the dragger shows every cell's answer itself.
  if (cell && pointer && pointer->IsDragging()) return;
  // The calls are made on a change of cell and not in each frame. The old cell goes dark before
  // the new one lights up, and a null `cell` just puts the old one out.
  if (glowing && glowing != cell) glowing->ShowDropHint(WorkingCell::DropHint::None);
  if (cell && glowing != cell) cell->ShowDropHint(WorkingCell::DropHint::Accepts);
  glowingCell = cell ? Engine::Handle<WorkingCell>(cell) : Engine::Handle<WorkingCell>();
}

// Looks at the root objects themselves and not at their children, and keeps the first level found.
// Update asks this before anything else, so the hint methods below use `level` without a check.
bool FirstRunGuide::FindLevel() {
  if (level) return true;
  // The level is made by the game's start, after this guide was set up.
  Engine::Scene* scene = GetGameObject().GetScene();
  if (!scene) return false;
  for (const auto& root : scene->Roots()) {
    if (auto* found = root->GetComponent<Game::Level>()) {
      level = Engine::Handle<Game::Level>(found);
      return true;
    }
  }
  return false;
}

WorkingCell* FirstRunGuide::RoadCell() {
  if (WorkingCell* cell = roadCell.TryGet()) return cell;
  // The road goes through the first cell a miner can be sent to; the choice then stays.
  for (const auto& handle : level->Cells()) {
    // The cast gives null for a cell of another kind, such as the storehouse, and for a handle
    // whose cell is gone.
    auto* cell = dynamic_cast<WorkingCell*>(handle.TryGet());
    if (cell && cell->AcceptsWorkers()) {
      roadCell = Engine::Handle<WorkingCell>(cell);
      return cell;
    }
  }
  return nullptr;
}

// Workers are looked for among the direct children of the spawner's parent. FreeWorker and
// PlacedWorkers rely on the same place, so a worker kept elsewhere in the tree would be missed by
// all three.
bool FirstRunGuide::AnyWorkerBought() const {
  const Game::Workers::WorkersSpawner* source = settings.spawner.TryGet();
  const Engine::GameObject* home = source ? source->GetGameObject().Parent() : nullptr;
  if (!home) return false;
  for (const auto& child : home->Children())
    if (child->GetComponent<Game::Workers::Worker>()) return true;
  return false;
}

// Tests the stages of the first road from the last to the first: collected, mining, mine bought,
// tunnel ready, digging, miner hired. The order matters because a cell in a late stage can still
// hold workers, and an earlier test for workers would answer with the digging text.
FirstRunGuide::Hint FirstRunGuide::RoadHint() {
  WorkingCell* cell = RoadCell();
  if (!cell) return {};
  Engine::GameObject* cellObject = &cell->GetGameObject();
  const auto& mining = cell->MiningState();
  if (mining.ManualCollections() > 0) {
    roadDone = true;
    return {};
  }
  // An empty pile gives nothing to tap, so the player is told to watch and gets no arrow until
  // there is gold in it.
  if (mining.IsActive())
    return mining.CurrentGoldAmount() > 0 ? Hint{&settings.collectText, cellObject}
                                          : Hint{&settings.fillText, cellObject, false, Action::Watch};
  if (cell->IsBuyMine()) return {&settings.buildText, cellObject, false, Action::Watch};
  if (cell->ReadyTunnelState().IsReadyTunnel()) {
    // An offer the gold cannot pay for waits for the gold: no arrow at a press it would refuse.
    Hint tunnel = TunnelHint(*cell);
    // With a mine at 100 and 60 gold in hand, CollectHint looks for a pile that brings the missing
    // 40. If there is none, the hint is empty and the guide waits.
    if (tunnel.action == Action::Press && !CanAfford(*cell)) return CollectHint(cell->PriceBuildMine());
    return tunnel;
  }
  if (!cell->Workers().empty()) return {&settings.digText, cellObject, false, Action::Watch};
  if (!AnyWorkerBought()) return HireHint(settings.hireText);
  Game::Workers::Worker* free = FreeWorker();
  if (!free) return {};
  return {&settings.dragText, cellObject, true, Action::Drag, free};
}

// The Hint keeps the address of `text`, so a caller has to pass a string that outlives it, such as
// a member of settings. A temporary would dangle by the time Show reads it.
FirstRunGuide::Hint FirstRunGuide::HireHint(const std::string& text) {
  if (!settings.spawnButton) return {};
  return {&text, &settings.spawnButton->GetGameObject(), true, Action::Press};
}

Game::Workers::Worker* FirstRunGuide::FreeWorker() const {
  const Game::Workers::WorkersSpawner* source = settings.spawner.TryGet();
  const Engine::GameObject* home = source ? source->GetGameObject().Parent() : nullptr;
  if (!home) return nullptr;
  for (const auto& child : home->Children())
    if (auto* worker = child->GetComponent<Game::Workers::Worker>(); worker && !worker->HasWorkingCell()) return worker;
  return nullptr;
}

int FirstRunGuide::PlacedWorkers() const {
  const Game::Workers::WorkersSpawner* source = settings.spawner.TryGet();
  const Engine::GameObject* home = source ? source->GetGameObject().Parent() : nullptr;
  int placed = 0;
  if (home)
    for (const auto& child : home->Children())
      if (auto* worker = child->GetComponent<Game::Workers::Worker>(); worker && worker->HasWorkingCell()) ++placed;
  return placed;
}

WorkingCell* FirstRunGuide::GoalCell() {
  // The cell stays the goal until it opens its mine or takes no more miners: the player is
  // never sent one way and then the other.
  if (WorkingCell* kept = goalCell.TryGet())
    if (kept->AcceptsWorkers() && !kept->IsBuyMine() && !kept->MiningState().IsActive()) return kept;
  // The choice is made anew in level order: the first cell that takes miners and has no mine yet
  // becomes the kept goal.
  goalCell = {};
  WorkingCell* fewest = nullptr;
  for (const auto& handle : level->Cells()) {
    auto* cell = dynamic_cast<WorkingCell*>(handle.TryGet());
    if (!cell || !cell->AcceptsWorkers()) continue;
    if (!cell->IsBuyMine() && !cell->MiningState().IsActive()) {
      goalCell = Engine::Handle<WorkingCell>(cell);
      return cell;
    }
    // The strict comparison lets the earlier cell win a tie: with 2, 1 and 1 workers the second
    // cell is taken. This fallback is not stored in goalCell, so it can change as miners are
    // placed.
    if (!fewest || cell->Workers().size() < fewest->Workers().size()) fewest = cell;
  }
  // Every reachable cell has its mine: another miner there mines more.
  return fewest;
}

// Needs both a free miner and a cell for it. Otherwise the Hint is empty, and callers test its
// `text` to move on to their next idea.
FirstRunGuide::Hint FirstRunGuide::PlaceHint(const std::string& text) {
  Game::Workers::Worker* free = FreeWorker();
  WorkingCell* cell = free ? GoalCell() : nullptr;
  if (!cell) return {};
  return {&text, &cell->GetGameObject(), true, Action::Drag, free};
}

FirstRunGuide::Hint FirstRunGuide::CollectHint(std::int64_t price) {
  const Game::ResourcesSystem::ResourcesStorage* storage = gold.TryGet();
  // With a price of 100 and 70 gold, 30 is missing. When the gold already covers the price this is
  // zero or negative, and the first pile with gold in it will do.
  const std::int64_t missing = storage ? price - storage->GetGoldValue() : price;
  // A pile worth the tap: it brings the missing gold, or it can hold no more.
  for (const auto& handle : level->Cells())
    if (auto* cell = dynamic_cast<WorkingCell*>(handle.TryGet())) {
      const auto& mining = cell->MiningState();
      const std::int64_t pile = mining.IsActive() ? mining.CurrentGoldAmount() : 0;
      // For a missing 30, a pile of 30 qualifies, while a pile of 20 does so just when its cell
      // holds no more than 20. The first match in level order is taken, not the largest.
      if (pile > 0 && (pile >= missing || pile >= cell->PileCapacity()))
        return {&settings.collectText, &cell->GetGameObject()};
    }
  return {};
}

bool FirstRunGuide::CanAfford(const WorkingCell& cell) const {
  const Game::ResourcesSystem::ResourcesStorage* storage = gold.TryGet();
  return !storage || storage->HasEnoughGold(cell.PriceBuildMine());
}

Game::WorkCells::StorehouseCell::StorehouseCell* FirstRunGuide::Storehouse() const {
  for (const auto& handle : level->Cells())
    if (auto* house = dynamic_cast<Game::WorkCells::StorehouseCell::StorehouseCell*>(handle.TryGet())) return house;
  return nullptr;
}

// The count goes up even without a store, so the steps still advance during this run. With one, it
// is saved at once and a restart goes on from the same step.
void FirstRunGuide::FinishStep() {
  ++stepsDone;
  if (!store) return;
  store->SetInt(GUIDE_STEPS_KEY, stepsDone);
  store->Save();
}

// A step first checks whether its goal is already met; the first three then finish and call this
// method again, so a player who is ahead skips them in one frame. The recursion ends because
// FinishStep raises stepsDone before each such call.
FirstRunGuide::Hint FirstRunGuide::StepHint() {
  const Game::Workers::WorkersSpawner* source = settings.spawner.TryGet();
  switch (stepsDone) {
    case 0: {  // the second miner, hired and placed
      if (PlacedWorkers() >= 2) {
        FinishStep();
        return StepHint();
      }
      if (Hint place = PlaceHint(settings.nextCellText); place.text) return place;
      // A run begun again by a fresh start has no miner at all: its first is not a second.
      if (source && source->CanSpawn())
        return HireHint(PlacedWorkers() == 0 ? settings.hireText : settings.secondMinerText);
      // The spawner will not sell now, so the hint turns to a pile that helps to pay. Without a
      // spawner the price is taken as 0.
      return CollectHint(source ? source->SpawnCost() : 0);
    }
    case 1: {  // the second mine, bought
      int bought = 0;
      WorkingCell* digging = nullptr;
      WorkingCell* ready = nullptr;
      for (const auto& handle : level->Cells()) {
        auto* cell = dynamic_cast<WorkingCell*>(handle.TryGet());
        if (!cell) continue;
        // The order of the tests sorts a cell by its furthest stage, since one with a mine or a
        // ready tunnel may hold workers too. A second ready tunnel can end up in `digging`, but
        // `ready` is answered first below.
        if (cell->IsBuyMine())
          ++bought;
        else if (cell->ReadyTunnelState().IsReadyTunnel() && !ready)
          ready = cell;
        else if (!cell->Workers().empty() && !digging)
          digging = cell;
      }
      if (bought >= 2) {
        FinishStep();
        return StepHint();
      }
      if (ready) {
        Hint tunnel = TunnelHint(*ready);
        // Texts are compared by address, as a Hint points into settings. Just the plain tap text
        // is swapped for the second mine's wording; the text of an open buy button stays.
        if (tunnel.text == &settings.tapCellText) tunnel.text = &settings.secondMineText;
        if (tunnel.action == Action::Press && !CanAfford(*ready)) return CollectHint(ready->PriceBuildMine());
        return tunnel;
      }
      if (Hint place = PlaceHint(settings.nextCellText); place.text) return place;
      if (digging) return {&settings.digText, &digging->GetGameObject(), false, Action::Watch};
      // No cell is being opened: a miner is needed for it.
      if (source && source->CanSpawn()) return HireHint(settings.hireMoreText);
      return CollectHint(source ? source->SpawnCost() : 0);
    }
    case 2: {  // the storehouse's upgrade
      Game::WorkCells::StorehouseCell::StorehouseCell* house = Storehouse();
      // The step also counts as done when there is no storehouse or it cannot be upgraded further,
      // or the guide would wait here for good.
      if (!house || house->CurrentLevel() > 1 || !house->CanUpgradeFurther()) {
        FinishStep();
        return StepHint();
      }
      const auto* view = dynamic_cast<const Widgets::StoreHouseCellUi*>(&house->UiWidget());
      // With the upgrade button on show the arrow goes to it; before that it goes to the
      // storehouse, whose tap is the step still to be taken.
      if (view && view->IsUpgradeButtonShown())
        return {&settings.upgradePressText, &view->UpgradeButtonObject(), true, Action::Press};
      return {&settings.upgradeStepText, &house->GetGameObject()};
    }
    case 3: {  // a word on the manager, shown for a while
      Game::WorkCells::StorehouseCell::StorehouseCell* house = Storehouse();
      auto* manager = house ? house->ManagerUnit() : nullptr;
      // The time adds up across frames, also while a said line covers the hint. It is not saved,
      // so a restart during this step shows the word for its full time again.
      managerShownSeconds += Engine::Time::UnscaledDeltaTime();
      if (!manager || managerShownSeconds >= settings.managerSeconds) {
        FinishStep();
        return {};
      }
      return {&settings.managerText, &manager->GetGameObject(), true, Action::Watch};
    }
    default: return {};
  }
}

// Gives Press when the buy button is on show, and callers hold that hint back while the gold is
// short. If the widget shows the offer but has no button object, the cell itself is the target
// with Tap, which passes their gold check.
FirstRunGuide::Hint FirstRunGuide::TunnelHint(WorkingCell& cell) {
  Engine::GameObject* cellObject = &cell.GetGameObject();
  const auto* widget = dynamic_cast<const Widgets::WorkingCellUi*>(&cell.UiWidget());
  if (widget && widget->IsBuildMineButtonShown()) {
    Engine::UI::UiButton* button = widget->BuildMineButton();
    return {&settings.buyText, button ? &button->GetGameObject() : cellObject, true,
            button ? Action::Press : Action::Tap};
  }
  return {&settings.tapCellText, cellObject};
}

// Answers with the first of these that applies: a ready tunnel, a miner to place, the cheapest
// purchase within reach, a full pile, the largest pile, the storehouse's upgrade. One pass over
// the cells gathers the tunnel, the full pile and the storehouse before the choice is made.
FirstRunGuide::Hint FirstRunGuide::NextGoalHint() {
  WorkingCell* readyTunnel = nullptr;
  WorkingCell* fullPile = nullptr;
  Game::WorkCells::StorehouseCell::StorehouseCell* storehouse = nullptr;
  for (const auto& handle : level->Cells()) {
    Game::WorkCells::BaseWorkCell* base = handle.TryGet();
    if (auto* cell = dynamic_cast<WorkingCell*>(base)) {
      const auto& mining = cell->MiningState();
      // The test is at or above the capacity, so a pile that has gone past it counts as full too.
      if (!fullPile && mining.IsActive() && mining.CurrentGoldAmount() >= cell->PileCapacity()) fullPile = cell;
      if (!readyTunnel && !cell->IsBuyMine() && cell->ReadyTunnelState().IsReadyTunnel()) readyTunnel = cell;
    } else if (auto* house = dynamic_cast<Game::WorkCells::StorehouseCell::StorehouseCell*>(base)) {
      storehouse = house;
    }
  }
  // A dug tunnel waits for the player alone, so it comes before what only spends more gold.
  if (readyTunnel) {
    Hint tunnel = TunnelHint(*readyTunnel);
    // The guide waits while the gold is short of the mine's price.
    if (tunnel.action != Action::Press || CanAfford(*readyTunnel)) return tunnel;
  }
  // A miner bought is placed before another is bought.
  if (Hint place = PlaceHint(settings.nextCellText); place.text) return place;
  // Of what the gold covers, the cheapest: another miner or a mine's next level.
  const Game::ResourcesSystem::ResourcesStorage* storage = gold.TryGet();
  const auto* source = settings.spawner.TryGet();
  Hint cheapest;
  std::int64_t cheapestPrice = 0;
  // Hiring goes in first and sets the price to beat, provided there is a button to point at.
  if (source && source->CanSpawn() && settings.spawnButton) {
    cheapest = HireHint(settings.hireMoreText);
    cheapestPrice = source->SpawnCost();
  }
  for (const auto& handle : level->Cells()) {
    auto* cell = dynamic_cast<WorkingCell*>(handle.TryGet());
    Game::WorkCells::MineLevels* levels = cell ? cell->Levels() : nullptr;
    if (!levels || !levels->CanLevelUp()) continue;
    const std::int64_t price = levels->PriceOf(1);
    if (storage && !storage->HasEnoughGold(price)) continue;
    // An equal price does not replace the earlier find. With hiring at 50, a mine level at 50 is
    // passed over and one at 40 wins.
    if (cheapest.text && price >= cheapestPrice) continue;
    auto* widget = cell->UiWidget().GetComponent<Widgets::MineUpgradeUi>();
    if (!widget) continue;
    // While the upgrade view is open the arrow goes to its buy button; while it is closed, to the
    // badge.
    Engine::UI::UiButton* button =
        widget->IsViewOpen() ? widget->settings.buyButton.TryGet() : widget->settings.badgeButton.TryGet();
    if (!button) continue;
    // The best price changes just after a button was found, so an offer with nothing to point at
    // cannot push out one that can be shown.
    cheapest = {&settings.mineLevelText, &button->GetGameObject(), true, Action::Press};
    cheapestPrice = price;
  }
  // The storehouse's transport (cart and boots) competes the same way.
  if (Game::WorkCells::StorehouseCell::StorehouseCell* house = Storehouse()) {
    using Track = Game::WorkCells::StorehouseCell::TransportLevels::Track;
    auto* transport = house->GetComponent<Game::WorkCells::StorehouseCell::TransportLevels>();
    Widgets::TransportUpgradeUi* widget = nullptr;
    // The widget is looked for among the storehouse's direct children, and the first one found is
    // kept.
    for (const auto& child : house->GetGameObject().Children())
      if (!widget) widget = child->GetComponent<Widgets::TransportUpgradeUi>();
    Engine::UI::UiButton* badge = widget ? widget->settings.badgeButton.TryGet() : nullptr;
    for (const Track track : {Track::Carry, Track::Walk}) {
      if (!transport || !badge) break;
      const std::int64_t price = transport->NextPrice(track);
      // A price at or above GOLD_LIMIT is passed over however much gold there is. Both tracks
      // point at the same badge, so the cheaper one decides the price and not the target.
      if (price >= Game::WorkCells::GOLD_LIMIT || (storage && !storage->HasEnoughGold(price))) continue;
      if (cheapest.text && price >= cheapestPrice) continue;
      cheapest = {&settings.transportText, &badge->GetGameObject(), true, Action::Press};
      cheapestPrice = price;
    }
  }
  // Gold in hand is spent first; then a full pile, which earns nothing until it is emptied.
  if (cheapest.text) return cheapest;
  if (fullPile) return {&settings.fullPileText, &fullPile->GetGameObject()};
  // Nothing to buy yet: the largest pile is the quickest way to the next purchase.
  WorkingCell* largest = nullptr;
  for (const auto& handle : level->Cells())
    if (auto* cell = dynamic_cast<WorkingCell*>(handle.TryGet()); cell && cell->MiningState().IsActive())
      if (cell->MiningState().CurrentGoldAmount() > 0 &&
          (!largest || cell->MiningState().CurrentGoldAmount() > largest->MiningState().CurrentGoldAmount()))
        largest = cell;
  if (largest) return {&settings.collectText, &largest->GetGameObject()};
  if (storehouse && storehouse->CanUpgradeFurther()) {
    const auto* view = dynamic_cast<const Widgets::StoreHouseCellUi*>(&storehouse->UiWidget());
    if (view && view->IsUpgradeButtonShown())
      return {&settings.upgradePressText, &view->UpgradeButtonObject(), true, Action::Press};
    return {&settings.upgradeText, &storehouse->GetGameObject()};
  }
  return {};
}

// The hint's target, worker, action and text are updated even while a said line covers it, so the
// hint is back as soon as the line runs out. The panel is up for either of the two, and the label
// gives the said line precedence.
void FirstRunGuide::Show(const Hint& hint) {
  const bool showing = hint.text != nullptr;
  const bool saying = !saidLine.empty();
  if (Engine::GameObject* root = settings.panel.TryGet(); root && root->ActiveSelf() != (showing || saying))
    root->SetActive(showing || saying);
  hintTarget = hint.target ? Engine::Handle<Engine::GameObject>(hint.target) : Engine::Handle<Engine::GameObject>();
  hintWorker =
      hint.worker ? Engine::Handle<Game::Workers::Worker>(hint.worker) : Engine::Handle<Game::Workers::Worker>();
  hintAction = showing ? hint.action : Action::Watch;
  if (showing) {
    if (hintText != *hint.text) hintText = *hint.text;
  } else {
    hintText.clear();
  }
  // Written only on a change: the label keeps its text from frame to frame.
  const std::string& line = saying ? saidLine : hintText;
  if (labelText != line) {
    labelText = line;
    if (Engine::UI::UiText* label = settings.label.TryGet()) label->SetText(labelText);
  }
  // This comes last because PlaceArrow reads the hintTarget set above. The arrow is hidden during
  // a said line, which does not speak of the hint's target.
  PlaceArrow(showing && !saying && hint.pointAt);
}

// Turns the arrow on or off, moves its bob along, finds the target's point on the screen and
// converts that point into the units of the arrow's parent. A missing camera, parent rectangle or
// canvas leaves the arrow where it last stood.
void FirstRunGuide::PlaceArrow(bool pointAt) {
  Engine::UI::RectTransform* pointerElement = settings.arrow.TryGet();
  if (!pointerElement) return;
  const Engine::GameObject* target = pointAt ? hintTarget.TryGet() : nullptr;
  if (pointerElement->GetGameObject().ActiveSelf() != (target != nullptr))
    pointerElement->GetGameObject().SetActive(target != nullptr);
  if (!target) return;
  // The bob goes on while nothing is shown (time away played through), so the arrow comes back
  // where it would have been; placing it waits until it is shown.
  constexpr float BOB_RADIANS_PER_SECOND = 5.0f;
  constexpr float TWO_PI = 6.2831853f;
  // The remainder keeps the phase between 0 and 2 pi, so it does not grow and lose precision in a
  // long run. At 5 radians a second one bob takes about 1.26 seconds.
  arrowPhase = std::fmod(arrowPhase + BOB_RADIANS_PER_SECOND * Engine::Time::UnscaledDeltaTime(), TWO_PI);
  if (const Engine::Scene* scene = GetGameObject().GetScene(); scene && scene->PresentationPaused()) return;
  glm::vec2 screenPoint;
  // An interface element is pointed at by the middle of its top edge. Other targets stand in the
  // world and are projected through the camera, from the centre of their hit shape if they have
  // one.
  if (const auto* rect = target->GetComponent<Engine::UI::RectTransform>()) {
    const Engine::Rect box = rect->ScreenRect();
    screenPoint = {box.Center().x, box.Top()};
  } else {
    const Engine::Input::EventSystem* events = Engine::Input::EventSystem::Current();
    const Engine::Camera* camera = events ? events->WorldCamera() : nullptr;
    if (!camera) return;
    glm::vec3 point = target->GetTransform().Position();
    if (const auto* shape = target->GetComponent<Engine::HitShape2D>()) point = shape->WorldCenter();
    screenPoint = camera->WorldToScreenPoint(point);
    // A target the world's view does not show has no arrow: it would stand over the interface
    // or off the screen.
    if (!camera->View().viewport.Contains(screenPoint)) {
      pointerElement->GetGameObject().SetActive(false);
      return;
    }
  }
  // The arrow is anchored to its parent's top left corner: canvas units, with y up.
  const Engine::GameObject* parent = pointerElement->GetGameObject().Parent();
  const auto* parentRect = parent ? parent->GetComponent<Engine::UI::RectTransform>() : nullptr;
  const auto* canvas = pointerElement->GetComponentInParent<Engine::UI::UiCanvas>();
  if (!parentRect || !canvas) return;
  const Engine::Rect area = parentRect->ScreenRect();
  const float scale = canvas->ScaleFactor(canvas->GetComponent<Engine::UI::RectTransform>()->ScreenRect().Size());
  // The scale is a divisor below, so zero, negative and NaN values all stop here.
  if (!(scale > 0.0f)) return;
  constexpr float BOB_UNITS = 8.0f;
  // The sine is shifted to run from 0 to 1, so the bob lifts the arrow by 0 to 8 units and does
  // not dip below its resting height.
  const float bob = BOB_UNITS * (0.5f + 0.5f * std::sin(arrowPhase));
  // Screen Y grows downwards and the anchored Y upwards, hence the minus sign. A point 300 right
  // of and 200 below the parent's corner at scale 2 becomes (150, -100 + bob).
  pointerElement->SetAnchoredPosition({(screenPoint.x - area.x) / scale, -(screenPoint.y - area.y) / scale + bob});
}

}  // namespace Orvane::UI::Guide
