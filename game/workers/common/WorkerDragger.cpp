/*
 * Carries a worker through one drag: the begin handler records where he came from, the drag
 * handler moves him, and the end handler hands him to a new cell or sends him home. The home,
 * start point and grab offset set at the beginning serve until the release, and the walk-back
 * tween links one drag to the next. Init must come first, since the handlers use the map and the
 * cameras.
 */
#include "game/workers/common/WorkerDragger.h"

#include <algorithm>

#include "engine/reflect/Registration.h"
#include "engine/audio/SoundCues.h"
#include "engine/ui/PlayerLines.h"
#include "engine/scene_render/Camera.h"
#include "engine/tween/SceneTweens.h"
#include "game/GameLines.h"
#include "game/GameSounds.h"
#include "game/cameras/CamerasDistributor.h"
#include "game/maps/Map.h"
#include "game/work_cells/WorkingCell.h"
#include "game/workers/Worker.h"

using Orvane::Game::Workers::Common::WorkerDragger;

ORVANE_REGISTER_COMPONENT(WorkerDragger, "WorkerDragger") {
  r.Settings(&WorkerDragger::settings).Field("worker", &WorkerDragger::Settings::worker);
}

namespace Orvane::Game::Workers::Common {

void WorkerDragger::Init(Maps::Map& mapValue, Cameras::CamerasDistributor& distributor) {
  map = &mapValue;
  camerasDistributor = distributor;
  plane = Engine::Plane(glm::vec3(0.0f, 0.0f, -1.0f), glm::vec3(0.0f));
}

Engine::Camera& WorkerDragger::WorldCamera() const { return camerasDistributor->WorldCamera(); }

glm::vec3 WorkerDragger::GetCursorWorldPosition(glm::vec3 cursorPosition) const {
  const Engine::Render::Ray ray = WorldCamera().ScreenPointToRay(glm::vec2(cursorPosition));
  float enter = 0.0f;
  if (plane.Raycast(ray, enter)) return ray.GetPoint(enter);
  return plane.ClosestPointOnPlane(ray.origin);
}

void WorkerDragger::OnBeginDrag(const Engine::Input::PointerEventData& eventData) {
  Engine::TweenRunner& tweens = Engine::SceneTweens::RunnerOf(GetTransform());
  const bool walkingBack = tweens.IsActive(walkBack);
  if (walkingBack) {
    // Home and start point are kept from the earlier drag: his present position is only a spot
    // along the walk, and taking it as the start would leave him short of his place after another
    // refusal.
    tweens.Kill(walkBack);
    settings.worker->SetWalkingBack(false);
  } else {
    home = settings.worker->HasWorkingCell() ? Engine::Handle<WorkCells::WorkingCell>(settings.worker->WorkingCell())
                                             : Engine::Handle<WorkCells::WorkingCell>();
    startDragPoint = GetTransform().Position();
  }
  const glm::vec3 pointer = GetCursorWorldPosition(glm::vec3(eventData.position, 0.0f));
  // OnDrag adds this back on each move: with the worker at x 2 and the pointer at x 1.5 the offset
  // is 0.5, so a pointer at x 4 puts him at x 4.5.
  offsetBetweenCursorAndObj = GetTransform().Position() - pointer;
  // Out of every cell while dragged: no stage places him, and he stands idle.
  if (WorkCells::WorkingCell* cell = home.TryGet()) cell->RemovePlaceWorker(*settings.worker);
  ShowDropHints(true);
}

void WorkerDragger::OnDrag(const Engine::Input::PointerEventData& eventData) {
  const glm::vec3 pointer = GetCursorWorldPosition(glm::vec3(eventData.position, 0.0f));
  const float z = GetTransform().Position().z;
  GetTransform().SetPosition(
      glm::vec3(pointer.x + offsetBetweenCursorAndObj.x, pointer.y + offsetBetweenCursorAndObj.y, z));
}

void WorkerDragger::OnEndDrag(const Engine::Input::PointerEventData& eventData) {
  ShowDropHints(false);
  // The pointer picks the cell, not the worker's own position, which differs from it by the grab
  // offset.
  const glm::vec3 pointer = GetCursorWorldPosition(glm::vec3(eventData.position, 0.0f));
  WorkCells::WorkingCell* targetCell = nullptr;
  // The worker stays where he was released; the new cell's stages stand him on their spots.
  const bool overCell = map->TryGetCellByWorldPosition(pointer, targetCell);
  if (overCell && targetCell->TryPlaceWorker(*settings.worker)) return;
  Engine::Audio::PlayCue(Sounds::REFUSAL);
  Engine::UI::SayToPlayer(overCell ? Lines::DROP_CLOSED : Lines::DROP_NOWHERE);
  // Back in his own cell at once, so the cell works on with him; the walk only moves him.
  if (WorkCells::WorkingCell* cell = home.TryGet()) cell->ReturnWorker(*settings.worker);
  WalkBack();
}

void WorkerDragger::WalkBack() {
  const float distance = glm::length(startDragPoint - GetTransform().Position());
  // At 12 units a second, 3 units take 0.25 s; 1 unit would take about 0.08 s and is raised to
  // 0.15 s, while 12 units are cut from 1 s to 0.5 s.
  const float duration = std::clamp(distance / WALK_BACK_SPEED, WALK_BACK_SHORTEST, WALK_BACK_LONGEST);
  walkBack = Engine::SceneTweens::Move(GetTransform(), startDragPoint, duration, Engine::Ease::OutQuad);
  settings.worker->SetWalkingBack(true);
  // The dragger or the worker may be gone when the walk completes, so the callback looks up both
  // through handles before clearing the flag.
  Engine::Handle<WorkerDragger> self(this);
  Engine::SceneTweens::RunnerOf(GetTransform()).OnComplete(walkBack, [self] {
    WorkerDragger* dragger = self.TryGet();
    if (!dragger) return;
    if (Worker* worker = dragger->settings.worker.TryGet()) worker->SetWalkingBack(false);
  });
}

void WorkerDragger::ShowDropHints(bool dragging) const {
  for (const Engine::Handle<WorkCells::WorkingCell>& handle : map->WorkingCells()) {
    WorkCells::WorkingCell* cell = handle.TryGet();
    if (!cell) continue;
    using Hint = WorkCells::WorkingCell::DropHint;
    // The choice between accepting and refusing is made once, as the drag begins; OnDrag does not
    // renew it, and the release sets each live cell back to None.
    cell->ShowDropHint(!dragging ? Hint::None : cell->AcceptsWorkers() ? Hint::Accepts : Hint::Refuses);
  }
}

}  // namespace Orvane::Game::Workers::Common
