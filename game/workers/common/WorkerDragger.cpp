#include "engine/audio/SoundCues.h"
#include "game/GameSounds.h"
#include "game/workers/common/WorkerDragger.h"

#include "engine/scene_render/Camera.h"
#include "game/cameras/CamerasDistributor.h"
#include "game/maps/Map.h"
#include "game/work_cells/WorkingCell.h"
#include "game/workers/Worker.h"

using Orvane::Game::Workers::Common::WorkerDragger;

ORVANE_REGISTER_COMPONENT(WorkerDragger, "WorkerDragger") { r.Field("worker", &WorkerDragger::worker); }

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
  startDragPoint = GetTransform().Position();
  const glm::vec3 pointer = GetCursorWorldPosition(glm::vec3(eventData.position, 0.0f));
  offsetBetweenCursorAndObj = startDragPoint - pointer;
  // Out of every cell while dragged: no stage places it, and it stands idle.
  WorkCells::WorkingCell* startCell = nullptr;
  if (map->TryGetCellByWorldPosition(startDragPoint, startCell)) startCell->RemovePlaceWorker(*worker);
}

void WorkerDragger::OnDrag(const Engine::Input::PointerEventData& eventData) {
  const glm::vec3 pointer = GetCursorWorldPosition(glm::vec3(eventData.position, 0.0f));
  const float z = GetTransform().Position().z;
  GetTransform().SetPosition(
      glm::vec3(pointer.x + offsetBetweenCursorAndObj.x, pointer.y + offsetBetweenCursorAndObj.y, z));
}

void WorkerDragger::OnEndDrag(const Engine::Input::PointerEventData& eventData) {
  const glm::vec3 pointer = GetCursorWorldPosition(glm::vec3(eventData.position, 0.0f));
  WorkCells::WorkingCell* targetCell = nullptr;
  WorkCells::WorkingCell* startCell = nullptr;
  const bool hasStartCell = map->TryGetCellByWorldPosition(startDragPoint, startCell);
  if (map->TryGetCellByWorldPosition(pointer, targetCell) && targetCell->TryPlaceWorker(*worker)) {
    // The drag start normally took the worker out of its start cell already. The worker stays
    // where it was released; the new cell's stages stand it on their spots.
    if (hasStartCell && startCell != targetCell) startCell->RemovePlaceWorker(*worker);
    return;
  }
  Engine::Audio::PlayCue(Sounds::REFUSAL);
  if (hasStartCell) startCell->TryPlaceWorker(*worker);
  GetTransform().SetPosition(startDragPoint);
}

}  // namespace Orvane::Game::Workers::Common
