/*
 * Counts the work done on an opening stage and stands its first worker at the digging front.
 * AddFrameWork turns the number of workers into progress and passes it to the background, which in
 * turn gives PlaceFirstWorker its x.
 */
#include "game/work_cells/working_cells/OpeningState.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/work_cells/WorkingCell.h"
#include "game/workers/Worker.h"

namespace Orvane::Game::WorkCells::WorkingCells {

void OpeningState::StartWork() {
  isBuildingInProgress = true;
  Root().SetActive(true);
}

void OpeningState::AddFrameWork(std::size_t workers) {
  // Three workers over a 0.5 s frame add 1.5 worker-seconds, which is 0.05 of a 30-second stage.
  // The sum has no upper limit here.
  pastTimeOpening += static_cast<float>(workers) * Engine::Time::DeltaTime();
  front.openerBackground->SetPercent(CurrentPercent());
}

void OpeningState::PlaceFirstWorker(Workers::Worker& worker, std::optional<float> depth) {
  if (worker.IsWalkingBack()) return;  // placed once his walk back ends
  // The worker's own update asks for the working pose in the same frame.
  worker.DoMove();
  // The limit is measured from the stage's own position: with the stage at x 10 and an offset of
  // 2, a front at 12.5 places him at 12.
  const float x =
      std::min(front.openerBackground->MinerXPosition(), GetTransform().Position().x + front.firstWorkerMaxXOffset);
  const float y = WorkingCell().GetTransform().Position().y + front.firstWorkerYOffset;
  Engine::Transform& transform = worker.GetTransform();
  const float z = depth ? *depth : transform.Position().z;
  transform.SetPosition(glm::vec3(x, y, z));
  transform.SetRotation(Engine::Transform::EulerToQuaternion(front.firstWorkerRotate));
}

}  // namespace Orvane::Game::WorkCells::WorkingCells
