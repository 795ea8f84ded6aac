#pragma once
// One level of the manager unit: its walking speed, carrying capacity, model and the model's
// animation controller. The model is shown only while its level is current; while the unit
// walks sideways the model faces the walking direction, otherwise it keeps the rotation it had
// when its level last became current.
#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/reflect/Reflection.h"
#include "engine/core/Object.h"
#include "engine/animation/Animator.h"
#include "game/workers/WorkerAnimatorSwitcher.h"

namespace YAML {
class Node;
}
namespace Orvane::Engine {
class ValueReader;
}

namespace Orvane::Game::Workers::Manager {

struct ManagerLevelInfo {
  static inline const Engine::Animator::ParameterId isWalkingAnimProperty = Engine::Animator::StringToHash("IsWalking");

  std::int32_t level = 1;
  float movementSpeed = 1.0f;
  std::int32_t goldStorageCapacity = 0;
  Engine::Handle<Engine::GameObject> model;
  // The model's controller host, the same kind the workers use; "IsWalking" drives its walk.
  Engine::Handle<WorkerAnimatorSwitcher> animator;
  glm::quat defaultRotation{1.0f, 0.0f, 0.0f, 0.0f};

  std::int32_t Level() const { return level; }
  float MovementSpeed() const { return movementSpeed; }
  std::int32_t GoldStorageCapacity() const { return goldStorageCapacity; }

  // Shows the model exactly when this entry's level is `currentLevel`; the shown model's world
  // rotation becomes its resting rotation.
  void UpdateModel(std::int32_t currentLevel);
  // "IsWalking" only while walking sideways; a walking model looks along `movementDirection`,
  // a riding one returns to its resting rotation, an idle one keeps its rotation.
  void ChangeWalkingState(bool isMoving, bool isMovingHorizontally, glm::vec3 movementDirection);
  void ResetWalkingState();

 private:
  void SetWalking(bool walking);
};

// Level data give a level as {level: 2, movementSpeed: 1.5, goldStorageCapacity: 80,
// model: "@Models/Level2", animator: "@Models/Level2:WorkerAnimatorSwitcher"}; the resting
// rotation is read from the model at run time.
void DescribeRecord(Engine::RecordFields<ManagerLevelInfo>& r);

// The rule of a manager's table of levels: an entry for every level from 1 to the highest, in
// any order, since the unit starts at level 1 and each upgrade looks the next level up. A level
// given twice is allowed (the first entry of a level is used) and reported as a warning. False,
// with the fault reported at the highest entry's level, when a level is missing.
bool CheckManagerLevelTable(const std::vector<ManagerLevelInfo>& table, const YAML::Node& node,
                            Engine::ValueReader& reader);

}  // namespace Orvane::Game::Workers::Manager
