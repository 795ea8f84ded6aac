// The dump's "cells" section: every cell of the scene in tree order, inactive ones included,
// with its grid index (from the grid of the level it stands in), its stages and flags. The
// storehouse has no stages of its own here; it gives its level. Each gives the screen rectangle
// its drawing covers: a working cell's own ground, the storehouse's yard and building.
#include <cmath>
#include "game/GameDumpSections.h"

#include "engine/core/Scene.h"
#include "engine/persist/StateDump.h"
#include "engine/scene_render/ScreenBounds.h"
#include "game/grids/Grid2D.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/storehouse_cell/StorehouseCell.h"
#include "game/work_cells/working_cells/BuildTunnelState.h"
#include "game/work_cells/working_cells/BuildingMineState.h"
#include "game/work_cells/working_cells/MiningState.h"
#include "game/work_cells/working_cells/ReadyTunnelState.h"
#include "game/workers/Worker.h"

namespace Orvane::Game::WorkCells {
namespace {

void WriteIndex(Engine::JsonWriter& json, const Engine::GameObject& object) {
  json.Key("index");
  for (const Engine::GameObject* at = object.Parent(); at; at = at->Parent())
    if (const auto* grid = at->GetComponent<Grids::Grid2D>()) {
      const glm::ivec2 index = grid->ConvertWorldPositionToCellIndex(object.GetTransform().Position());
      json.BeginArray().Integer(index.x).Integer(index.y).EndArray();
      return;
    }
  json.Null();
}

// Percentages are rounded to two decimals so that dumps compare as text across builds.
double Rounded(float percent) { return std::round(static_cast<double>(percent) * 100.0) / 100.0; }

void WriteWorkingCell(Engine::JsonWriter& json, const WorkingCell& cell) {
  json.Key("kind").String("working");
  json.Key("stages").BeginObject();
  for (const WorkingCells::BaseState* state : cell.States()) {
    if (!state) continue;
    json.Key(state->GetGameObject().Name()).BeginObject();
    json.Key("active").Bool(state->IsActive());
    json.Key("completed").Bool(state->IsCompleted());
    json.EndObject();
  }
  json.EndObject();
  json.Key("isBuyMine").Bool(cell.IsBuyMine());
  json.Key("isReadyTunnel").Bool(cell.ReadyTunnelState().IsReadyTunnel());
  json.Key("tunnelPercent").Number(Rounded(cell.BuildTunnelState().CurrentPercent()));
  json.Key("minePercent").Number(Rounded(cell.BuildingMineState().CurrentPercent()));
  json.Key("pile").Integer(cell.MiningState().CurrentGoldAmount());
  json.Key("capacity").Integer(cell.PileCapacity());
  json.Key("isMining").Bool(cell.MiningState().IsMining());
  json.Key("workers").BeginArray();
  for (const auto& worker : cell.Workers())
    if (const Workers::Worker* alive = worker.TryGet()) json.String(alive->GetGameObject().Path());
  json.EndArray();
}

void WriteCells(Engine::JsonWriter& json, const Engine::Scene& scene, const Engine::GameObject& object) {
  if (const auto* working = object.GetComponent<WorkingCell>()) {
    json.BeginObject();
    json.Key("path").String(object.Path());
    WriteIndex(json, object);
    json.Key("rect");
    Engine::WriteRect(json, Engine::ScreenBounds(scene, object, Engine::BoundsScope::Own));
    WriteWorkingCell(json, *working);
    json.EndObject();
  } else if (const auto* storehouse = object.GetComponent<StorehouseCell::StorehouseCell>()) {
    json.BeginObject();
    json.Key("path").String(object.Path());
    json.Key("kind").String("storehouse");
    WriteIndex(json, object);
    json.Key("level").Integer(storehouse->CurrentLevel());
    json.Key("rect");
    Engine::WriteRect(json, Engine::ScreenBounds(scene, object));
    json.EndObject();
  }
  for (const auto& child : object.Children()) WriteCells(json, scene, *child);
}

}  // namespace

void RegisterWorkCellsDumpSections() {
  Engine::StateDump::RegisterSection("cells", [](Engine::JsonWriter& json, Engine::Scene& scene) {
    json.BeginArray();
    for (const auto& root : scene.Roots()) WriteCells(json, scene, *root);
    json.EndArray();
  });
}

}  // namespace Orvane::Game::WorkCells
