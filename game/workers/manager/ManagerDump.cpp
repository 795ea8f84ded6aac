// The dump's "manager" section: where the manager unit is, its level, what it carries and
// whether it walks a path, and the lift cage's screen rectangle; null when the scene has no
// manager.
#include "engine/core/Scene.h"
#include "engine/persist/StateDump.h"
#include "engine/scene_render/ScreenBounds.h"
#include "game/GameDumpSections.h"
#include "game/workers/manager/ManagerUnit.h"

namespace Orvane::Game::Workers::Manager {

namespace {

void CollectManagers(const Engine::GameObject& object, std::vector<const ManagerUnit*>& found) {
  for (const ManagerUnit* unit : object.GetComponentsInChildren<ManagerUnit>()) found.push_back(unit);
}

void WriteManagerSection(Engine::JsonWriter& out, Engine::Scene& scene) {
  std::vector<const ManagerUnit*> managers;
  for (const auto& root : scene.Roots()) CollectManagers(*root, managers);
  if (managers.empty()) {
    out.Null();
    return;
  }
  const ManagerUnit& unit = *managers.front();
  const glm::vec3 position = unit.GetTransform().Position();
  out.BeginObject();
  out.Key("path").String(unit.GetGameObject().Path());
  out.Key("level").Integer(unit.CurrentLevel());
  out.Key("position").BeginArray().Number(position.x).Number(position.y).Number(position.z).EndArray();
  out.Key("gold").Integer(unit.CurrentGoldAmount());
  out.Key("capacity").Integer(unit.CurrentGoldCapacity());
  out.Key("movingByPath").Bool(unit.IsMovingByPath());
  // The screen rectangle of the lift cage while he rides the shaft in it (null otherwise).
  out.Key("cage");
  if (const Engine::GameObject* cage = unit.managerSettings.elevatorState.TryGet(); cage && cage->ActiveInHierarchy())
    Engine::WriteRect(out, Engine::ScreenBounds(scene, *cage));
  else
    out.Null();
  out.EndObject();
}

}  // namespace

void RegisterManagerDumpSections() { Engine::StateDump::RegisterSection("manager", &WriteManagerSection); }

}  // namespace Orvane::Game::Workers::Manager
