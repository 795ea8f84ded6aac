#include "game/workers/manager/ManagerLevelInfo.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Orvane::Game::Workers::Manager {

void DescribeRecord(Engine::RecordFields<ManagerLevelInfo>& r) {
  r.Field("level", &ManagerLevelInfo::level).Min(1);
  r.Field("movementSpeed", &ManagerLevelInfo::movementSpeed).Above(0);
  r.Field("goldStorageCapacity", &ManagerLevelInfo::goldStorageCapacity).Min(0);
  r.Field("model", &ManagerLevelInfo::model);
  r.Field("animator", &ManagerLevelInfo::animator);
}

void ManagerLevelInfo::UpdateModel(std::int32_t currentLevel) {
  Engine::GameObject* object = model.TryGet();
  if (!object) return;
  const bool current = level == currentLevel;
  object->SetActive(current);
  if (current) defaultRotation = object->GetTransform().Rotation();
}

void ManagerLevelInfo::SetWalking(bool walking) {
  if (WorkerAnimatorSwitcher* host = animator.TryGet()) host->Animator().SetBool(isWalkingAnimProperty, walking);
}

void ManagerLevelInfo::ChangeWalkingState(bool isMoving, bool isMovingHorizontally, glm::vec3 movementDirection) {
  SetWalking(isMoving && isMovingHorizontally);
  Engine::GameObject* object = model.TryGet();
  if (!isMoving || !object) return;
  if (isMovingHorizontally)
    object->GetTransform().SetRotation(glm::quatLookAtLH(glm::normalize(movementDirection), glm::vec3(0.0f, 1.0f, 0.0f)));
  else
    object->GetTransform().SetRotation(defaultRotation);
}

void ManagerLevelInfo::ResetWalkingState() {
  SetWalking(false);
  if (Engine::GameObject* object = model.TryGet()) object->GetTransform().SetRotation(defaultRotation);
}

}  // namespace Orvane::Game::Workers::Manager
