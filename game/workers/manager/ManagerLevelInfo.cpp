#include "game/workers/manager/ManagerLevelInfo.h"

#include "engine/RecordFields.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Orvane::Game::Workers::Manager {

namespace {
// The node of entry `index`'s level, else of the entry, else the table's. Read-only: a YAML
// node assigned to another would rewrite what it refers to.
YAML::Node PlaceOfLevel(const YAML::Node& table, std::size_t index) {
  if (!table.IsSequence() || index >= table.size()) return table;
  const YAML::Node entry = table[index];
  if (entry.IsMap() && entry["level"]) return entry["level"];
  return entry;
}
}  // namespace

bool CheckManagerLevelTable(const std::vector<ManagerLevelInfo>& table, const YAML::Node& node,
                            Engine::ValueReader& reader) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    const std::int32_t wanted = static_cast<std::int32_t>(i) + 1;
    if (table[i].level == wanted) continue;
    reader.Expected(PlaceOfLevel(node, i), "level " + std::to_string(wanted) + " (one entry a level, from 1, in order)");
    return false;
  }
  return true;
}

// Every entry gives its level, speed and capacity: a default would silently make a level that
// carries nothing or walks as slowly as level 1. A level without a model or animator still plays.
void DescribeRecord(Engine::RecordFields<ManagerLevelInfo>& r) {
  r.Field("level", &ManagerLevelInfo::level).Min(1).Required().CountsUp();
  r.Field("movementSpeed", &ManagerLevelInfo::movementSpeed).Above(0).Required();
  r.Field("goldStorageCapacity", &ManagerLevelInfo::goldStorageCapacity).Above(0).Required();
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
