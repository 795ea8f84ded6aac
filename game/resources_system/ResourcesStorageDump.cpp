// The dump's "gold" section: the balance of the scene's gold storage (the first active one);
// null when there is none. Its "goldChanges" section tells how that balance came about: the
// initial value, the number of change events raised and the sum of their changes, so a reader
// checks that initial + sum == gold.
#include "engine/core/Scene.h"
#include "game/GameDumpSections.h"
#include "engine/persist/StateDump.h"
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

ResourcesStorage* FindStorage(Engine::Scene& scene) {
  for (const auto& root : scene.Roots())
    if (ResourcesStorage* storage = FindStorage(*root)) return storage;
  return nullptr;
}

}  // namespace

void RegisterResourcesStorageDumpSections() {
  Engine::StateDump::RegisterSection("gold", [](Engine::JsonWriter& json, Engine::Scene& scene) {
    if (ResourcesStorage* storage = FindStorage(scene))
      json.Integer(storage->GetGoldValue());
    else
      json.Null();
  });
  Engine::StateDump::RegisterSection("goldChanges", [](Engine::JsonWriter& json, Engine::Scene& scene) {
    ResourcesStorage* storage = FindStorage(scene);
    if (!storage) {
      json.Null();
      return;
    }
    json.BeginObject();
    json.Key("initial").Integer(storage->GetInitialGoldValue());
    json.Key("events").Integer(storage->RaisedChangeCount());
    json.Key("sum").Integer(storage->RaisedChangeTotal());
    json.EndObject();
  });
}

}  // namespace Orvane::Game::ResourcesSystem
