#include "ui/guide/FirstRunGuide.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Registration.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/HitShape2D.h"
#include "engine/scene_render/Camera.h"
#include "engine/ui/UiCanvas.h"
#include "game/work_cells/storehouse_cell/StorehouseCell.h"
#include "game/work_cells/working_cells/BuildTunnelState.h"
#include "game/work_cells/working_cells/BuildingMineState.h"
#include "game/work_cells/working_cells/MiningState.h"
#include "game/work_cells/working_cells/ReadyTunnelState.h"
#include "game/workers/Worker.h"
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
  s.Field("saveUpText", &C::Settings::saveUpText).Tooltip("while the offer of the mine costs more gold than there is");
  s.Field("buildText", &C::Settings::buildText);
  s.Field("fillText", &C::Settings::fillText);
  s.Field("collectText", &C::Settings::collectText);
  s.Header("Next goals").Field("fullPileText", &C::Settings::fullPileText);
  s.Field("hireMoreText", &C::Settings::hireMoreText);
  s.Field("nextCellText", &C::Settings::nextCellText);
  s.Field("upgradeText", &C::Settings::upgradeText);
}

namespace Orvane::UI::Guide {

using Game::WorkCells::WorkingCell;

void FirstRunGuide::Init(Engine::SettingsStore* settingsStore, Engine::Input::PointerInput* pointerInput) {
  store = settingsStore;
  pointer = pointerInput;
  roadDone = store && store->HasKey(GUIDE_DONE_KEY);
}

void FirstRunGuide::Update() {
  if (!FindLevel()) return Show({});
  Hint hint;
  if (!roadDone) {
    hint = RoadHint();
    if (roadDone && store) {
      store->SetInt(GUIDE_DONE_KEY, 1);
      store->Save();
    }
  }
  if (roadDone) {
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
  GlowRoadCell(!roadDone && hint.text == &settings.dragText);
  Show(hint);
}

void FirstRunGuide::GlowRoadCell(bool glow) {
  WorkingCell* cell = roadCell.TryGet();
  if (!cell) return;
  // While a miner is being dragged the dragger shows every cell's answer itself.
  if (glow && pointer && pointer->IsDragging()) return;
  if (glow) cell->ShowDropHint(WorkingCell::DropHint::Accepts);
  else if (roadCellGlows) cell->ShowDropHint(WorkingCell::DropHint::None);
  roadCellGlows = glow;
}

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
    auto* cell = dynamic_cast<WorkingCell*>(handle.TryGet());
    if (cell && cell->AcceptsWorkers()) {
      roadCell = Engine::Handle<WorkingCell>(cell);
      return cell;
    }
  }
  return nullptr;
}

bool FirstRunGuide::AnyWorkerBought() const {
  const Game::Workers::WorkersSpawner* source = settings.spawner.TryGet();
  const Engine::GameObject* home = source ? source->GetGameObject().Parent() : nullptr;
  if (!home) return false;
  for (const auto& child : home->Children())
    if (child->GetComponent<Game::Workers::Worker>()) return true;
  return false;
}

FirstRunGuide::Hint FirstRunGuide::RoadHint() {
  WorkingCell* cell = RoadCell();
  if (!cell) return {};
  Engine::GameObject* cellObject = &cell->GetGameObject();
  const auto& mining = cell->MiningState();
  if (mining.ManualCollections() > 0) {
    roadDone = true;
    return {};
  }
  if (mining.IsActive())
    return mining.CurrentGoldAmount() > 0 ? Hint{&settings.collectText, cellObject} : Hint{&settings.fillText, cellObject, false};
  if (cell->IsBuyMine()) return {&settings.buildText, cellObject, false};
  if (cell->ReadyTunnelState().IsReadyTunnel()) return TunnelHint(*cell);
  if (!cell->Workers().empty()) return {&settings.digText, cellObject, false};
  if (!AnyWorkerBought()) return {&settings.hireText, settings.spawnButton ? &settings.spawnButton->GetGameObject() : nullptr};
  return {&settings.dragText, cellObject};
}

FirstRunGuide::Hint FirstRunGuide::TunnelHint(WorkingCell& cell) {
  Engine::GameObject* cellObject = &cell.GetGameObject();
  const auto* widget = dynamic_cast<const Widgets::WorkingCellUi*>(&cell.UiWidget());
  if (widget && widget->IsBuildMineButtonShown()) {
    // The offer waits for the gold: no arrow at a button that would refuse the press.
    if (!cell.CanAffordMine()) return {&settings.saveUpText, cellObject, false};
    Engine::UI::UiButton* button = widget->BuildMineButton();
    return {&settings.buyText, button ? &button->GetGameObject() : cellObject};
  }
  return {&settings.tapCellText, cellObject};
}

FirstRunGuide::Hint FirstRunGuide::NextGoalHint() {
  WorkingCell* emptyOpen = nullptr;
  WorkingCell* readyTunnel = nullptr;
  Game::WorkCells::StorehouseCell::StorehouseCell* storehouse = nullptr;
  for (const auto& handle : level->Cells()) {
    Game::WorkCells::BaseWorkCell* base = handle.TryGet();
    if (auto* cell = dynamic_cast<WorkingCell*>(base)) {
      const auto& mining = cell->MiningState();
      if (mining.IsActive() && mining.CurrentGoldAmount() >= cell->GoldStorageCapacity())
        return {&settings.fullPileText, &cell->GetGameObject()};
      if (!readyTunnel && !cell->IsBuyMine() && cell->ReadyTunnelState().IsReadyTunnel()) readyTunnel = cell;
      if (!emptyOpen && cell->Workers().empty() && !mining.IsActive() && cell->AcceptsWorkers()) emptyOpen = cell;
    } else if (auto* house = dynamic_cast<Game::WorkCells::StorehouseCell::StorehouseCell*>(base)) {
      storehouse = house;
    }
  }
  // A dug tunnel waits for the player alone, so it comes before what only spends more gold.
  if (readyTunnel) return TunnelHint(*readyTunnel);
  if (const auto* source = settings.spawner.TryGet(); source && source->CanSpawn() && settings.spawnButton)
    return {&settings.hireMoreText, &settings.spawnButton->GetGameObject()};
  if (emptyOpen) return {&settings.nextCellText, &emptyOpen->GetGameObject()};
  if (storehouse && storehouse->CanUpgradeFurther())
    return {&settings.upgradeText, &storehouse->GetGameObject()};
  return {};
}

void FirstRunGuide::Show(const Hint& hint) {
  const bool showing = hint.text != nullptr;
  if (Engine::GameObject* root = settings.panel.TryGet(); root && root->ActiveSelf() != showing) root->SetActive(showing);
  hintTarget = hint.target ? Engine::Handle<Engine::GameObject>(hint.target) : Engine::Handle<Engine::GameObject>();
  if (!showing) {
    hintText.clear();
    PlaceArrow(false);
    return;
  }
  // Written only on a change: the label keeps its text from frame to frame.
  if (hintText != *hint.text) {
    hintText = *hint.text;
    if (Engine::UI::UiText* line = settings.label.TryGet()) line->SetText(hintText);
  }
  PlaceArrow(hint.pointAt);
}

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
  arrowPhase = std::fmod(arrowPhase + BOB_RADIANS_PER_SECOND * Engine::Time::UnscaledDeltaTime(), TWO_PI);
  if (const Engine::Scene* scene = GetGameObject().GetScene(); scene && scene->PresentationPaused()) return;
  glm::vec2 screenPoint;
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
  }
  // The arrow is anchored to its parent's top left corner: canvas units, with y up.
  const Engine::GameObject* parent = pointerElement->GetGameObject().Parent();
  const auto* parentRect = parent ? parent->GetComponent<Engine::UI::RectTransform>() : nullptr;
  const auto* canvas = pointerElement->GetComponentInParent<Engine::UI::UiCanvas>();
  if (!parentRect || !canvas) return;
  const Engine::Rect area = parentRect->ScreenRect();
  const float scale = canvas->ScaleFactor(canvas->GetComponent<Engine::UI::RectTransform>()->ScreenRect().Size());
  if (!(scale > 0.0f)) return;
  constexpr float BOB_UNITS = 8.0f;
  const float bob = BOB_UNITS * (0.5f + 0.5f * std::sin(arrowPhase));
  pointerElement->SetAnchoredPosition({(screenPoint.x - area.x) / scale, -(screenPoint.y - area.y) / scale + bob});
}

}  // namespace Orvane::UI::Guide
