// The dump's "camera" section: the world camera's position and the screen rectangle it draws
// the world into ("view", pixels), from the first active camera holder of the scene; null when
// there is none.
#include "engine/core/Scene.h"
#include "game/GameDumpSections.h"
#include "engine/persist/StateDump.h"
#include "engine/scene_render/ScreenBounds.h"
#include "game/cameras/CamerasDistributor.h"

namespace Orvane::Game::Cameras {
namespace {

CamerasDistributor* FindDistributor(const Engine::GameObject& object) {
  if (!object.ActiveInHierarchy()) return nullptr;
  if (auto* distributor = object.GetComponent<CamerasDistributor>()) return distributor;
  for (const auto& child : object.Children())
    if (auto* found = FindDistributor(*child)) return found;
  return nullptr;
}

}  // namespace

void RegisterCameraDumpSections() {
  Engine::StateDump::RegisterSection("camera", [](Engine::JsonWriter& json, Engine::Scene& scene) {
    CamerasDistributor* distributor = nullptr;
    for (const auto& root : scene.Roots())
      if ((distributor = FindDistributor(*root))) break;
    if (!distributor) {
      json.Null();
      return;
    }
    const glm::vec3 position = distributor->WorldCamera().GetGameObject().GetTransform().Position();
    json.BeginObject();
    json.Key("position").BeginArray().Number(position.x).Number(position.y).Number(position.z).EndArray();
    json.Key("view");
    Engine::WriteRect(json, distributor->WorldCamera().View().viewport);
    json.EndObject();
  });
}

}  // namespace Orvane::Game::Cameras
