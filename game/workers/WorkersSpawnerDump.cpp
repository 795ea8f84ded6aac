// The dump's "spawner" section: the next worker's price and whether the player can pay it, from
// the first active spawner of the scene; null when there is none.
#include "engine/core/Scene.h"
#include "game/GameDumpSections.h"
#include "engine/persist/StateDump.h"
#include "game/workers/WorkersSpawner.h"

namespace Orvane::Game::Workers {
namespace {

WorkersSpawner* FindSpawner(const Engine::GameObject& object) {
  if (!object.ActiveInHierarchy()) return nullptr;
  if (auto* spawner = object.GetComponent<WorkersSpawner>()) return spawner;
  for (const auto& child : object.Children())
    if (auto* spawner = FindSpawner(*child)) return spawner;
  return nullptr;
}

}  // namespace

void RegisterWorkersSpawnerDumpSections() {
  Engine::StateDump::RegisterSection("spawner", [](Engine::JsonWriter& json, Engine::Scene& scene) {
    WorkersSpawner* spawner = nullptr;
    for (const auto& root : scene.Roots())
      if ((spawner = FindSpawner(*root))) break;
    if (!spawner) {
      json.Null();
      return;
    }
    json.BeginObject();
    json.Key("cost").Integer(spawner->SpawnCost());
    json.Key("canSpawn").Bool(spawner->CanSpawn());
    json.EndObject();
  });
}

}  // namespace Orvane::Game::Workers
