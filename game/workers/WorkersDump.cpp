// The dump's "workers" section: every worker of the scene in tree order, with its world
// position and the path of its cell (null while it has none).
#include "engine/Scene.h"
#include "game/GameDumpSections.h"
#include "engine/StateDump.h"
#include "game/work_cells/WorkingCell.h"
#include "game/workers/Worker.h"

namespace Orvane::Game::Workers {
namespace {

void WriteWorkers(Engine::JsonWriter& json, const Engine::GameObject& object) {
  if (const auto* worker = object.GetComponent<Worker>()) {
    const glm::vec3 position = object.GetTransform().Position();
    json.BeginObject();
    json.Key("path").String(object.Path());
    json.Key("position").BeginArray().Number(position.x).Number(position.y).Number(position.z).EndArray();
    json.Key("cell");
    if (const WorkCells::WorkingCell* cell = worker->WorkingCell())
      json.String(cell->GetGameObject().Path());
    else
      json.Null();
    json.EndObject();
  }
  for (const auto& child : object.Children()) WriteWorkers(json, *child);
}

}  // namespace

void RegisterWorkersDumpSections() {
  Engine::StateDump::RegisterSection("workers", [](Engine::JsonWriter& json, Engine::Scene& scene) {
    json.BeginArray();
    for (const auto& root : scene.Roots()) WriteWorkers(json, *root);
    json.EndArray();
  });
}

}  // namespace Orvane::Game::Workers
