// The dump's "gold" section: the balance of the scene's gold storage (the first active one);
// null when there is none.
#include "engine/Scene.h"
#include "engine/StateDump.h"
#include "game/resources_system/ResourcesStorage.h"

namespace Orvane::Game::ResourcesSystem {
namespace {

ResourcesStorage* FindStorage(const Engine::GameObject& object) {
  if (!object.ActiveInHierarchy()) return nullptr;
  if (auto* storage = object.GetComponent<ResourcesStorage>()) return storage;
  for (const auto& child : object.Children())
    if (auto* storage = FindStorage(*child)) return storage;
  return nullptr;
}

const Engine::StateDumpSection GOLD_SECTION("gold", [](Engine::JsonWriter& json, Engine::Scene& scene) {
  for (const auto& root : scene.Roots())
    if (ResourcesStorage* storage = FindStorage(*root)) {
      json.Integer(storage->GetGoldValue());
      return;
    }
  json.Null();
});

}  // namespace
}  // namespace Orvane::Game::ResourcesSystem
