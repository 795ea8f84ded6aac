#include "game/workers/manager/ManagerLevelInfo.h"

#include "engine/reflect/RecordFields.h"

#include <map>
#include <string>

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
  if (table.empty()) return true;  // reported by the table's own bound
  // Entries by level; the first of a level is the one the game uses.
  std::map<std::int32_t, std::size_t> firstOfLevel;
  std::size_t highest = 0;
  std::size_t firstRepeat = table.size();
  std::size_t repeats = 0;
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i].level > table[highest].level) highest = i;
    if (firstOfLevel.emplace(table[i].level, i).second) continue;
    if (repeats++ == 0) firstRepeat = i;
  }
  const std::int32_t top = table[highest].level;
  // The game starts at level 1 and each upgrade asks for the next level up to the highest (a
  // saved game for any of them): each must have an entry. Levels are at least 1, so the gaps
  // lie among fewer numbers than there are entries to check them against.
  std::int32_t expected = 1;
  for (const auto& [level, index] : firstOfLevel) {
    if (level != expected) break;
    ++expected;
  }
  if (expected <= top) {
    reader.Error(PlaceOfLevel(node, highest), "expected an entry for every level from 1 to " + std::to_string(top) +
                                                  " (the upgrades reach each one), level " + std::to_string(expected) +
                                                  " has none");
    return false;
  }
  if (repeats > 0) {
    const ManagerLevelInfo& repeated = table[firstRepeat];
    std::string message = "level " + std::to_string(repeated.level) + " is given again by entry " +
                          std::to_string(firstRepeat + 1) + "; the first entry of a level is used";
    if (repeats > 1) message += " (" + std::to_string(repeats - 1) + " more entries repeat a level)";
    reader.Warning(PlaceOfLevel(node, firstRepeat), std::move(message));
  }
  return true;
}

// Every entry gives its speed and capacity: a default would silently make a level that carries
// nothing or walks as slowly as level 1. A level left out is level 1. A level without a model or
// animator still plays.
void DescribeRecord(Engine::RecordFields<ManagerLevelInfo>& r) {
  r.Field("level", &ManagerLevelInfo::level).Min(1).CountsUp();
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
    object->GetTransform().SetRotation(
        glm::quatLookAtLH(glm::normalize(movementDirection), glm::vec3(0.0f, 1.0f, 0.0f)));
  else
    object->GetTransform().SetRotation(defaultRotation);
}

void ManagerLevelInfo::ResetWalkingState() {
  SetWalking(false);
  if (Engine::GameObject* object = model.TryGet()) object->GetTransform().SetRotation(defaultRotation);
}

}  // namespace Orvane::Game::Workers::Manager
