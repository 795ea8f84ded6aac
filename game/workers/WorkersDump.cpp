// The dump's "workers" section: every worker of the scene in tree order, with its world
// position, the screen rectangle of his hit box (null without one) and the path of his cell
// (null while he has none).
#include "engine/core/Scene.h"
#include "game/GameDumpSections.h"
#include "engine/persist/StateDump.h"
#include "engine/physics/BoxHitShape3D.h"
#include "engine/scene_render/ScreenBounds.h"
#include "game/work_cells/WorkingCell.h"
#include "game/workers/Worker.h"

namespace Orvane::Game::Workers {
namespace {

void WriteWorkers(Engine::JsonWriter& json, const Engine::Scene& scene, const Engine::GameObject& object) {
  if (const auto* worker = object.GetComponent<Worker>()) {
    const glm::vec3 position = object.GetTransform().Position();
    json.BeginObject();
    json.Key("path").String(object.Path());
    json.Key("position").BeginArray().Number(position.x).Number(position.y).Number(position.z).EndArray();
    json.Key("rect");
    if (const auto* box = object.GetComponent<Engine::BoxHitShape3D>())
      Engine::WriteRect(json, Engine::ScreenBounds(scene, *box));
    else
      json.Null();
    json.Key("cell");
    if (const WorkCells::WorkingCell* cell = worker->WorkingCell())
      json.String(cell->GetGameObject().Path());
    else
      json.Null();
    json.EndObject();
  }
  for (const auto& child : object.Children()) WriteWorkers(json, scene, *child);
}

}  // namespace

void RegisterWorkersDumpSections() {
  Engine::StateDump::RegisterSection("workers", [](Engine::JsonWriter& json, Engine::Scene& scene) {
    json.BeginArray();
    for (const auto& root : scene.Roots()) WriteWorkers(json, scene, *root);
    json.EndArray();
  });
}

}  // namespace Orvane::Game::Workers
