#include "game/grids/DebugGridComponent.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>

#include "engine/DebugDraw.h"
#include "engine/Log.h"
#include "engine/Registration.h"
#include "game/grids/Grid2D.h"

ORVANE_REGISTER_COMPONENT(Orvane::Game::Grids::DebugGridComponent, "DebugGridComponent") {
  using Orvane::Game::Grids::DebugGridComponent;
  r.Field("grid", &DebugGridComponent::grid);
  r.Header("Control").Field("isByIndex", &DebugGridComponent::isByIndex);
  r.Field("index", &DebugGridComponent::index).ShowIf("isByIndex");
  r.Field("isByPosition", &DebugGridComponent::isByPosition);
  r.Field("currentPos", &DebugGridComponent::currentPos).ShowIf("isByPosition");
  r.Field("indexColorHighlight", &DebugGridComponent::indexColorHighlight);
  r.Button("HighLightObjectByIndex", &DebugGridComponent::HighLightObjectByIndex);
}

namespace Orvane::Game::Grids {

glm::ivec2 DebugGridComponent::ChosenIndex() const {
  if (isByPosition && currentPos && grid) return grid->ConvertWorldPositionToCellIndex(currentPos->Position());
  if (isByIndex) return index;
  return {0, 0};
}

bool DebugGridComponent::IsIndexOutBorder() const { return grid && grid->IsIndexOutBorder(indexReadOnly); }

void DebugGridComponent::OnDrawGizmos() {
  if (!grid) return;
  const glm::ivec2 chosen = ChosenIndex();
  if (chosen != indexReadOnly) indexReadOnly = chosen;
  const glm::vec2 cs = grid->CellSize();
  const glm::vec4 colour(indexColorHighlight.r, indexColorHighlight.g, indexColorHighlight.b, indexColorHighlight.a);
  Engine::DebugDraw::SolidBox(grid->ConvertCellIndexToCellWorldPosition(indexReadOnly), glm::vec3(cs.x, cs.y, 0.0f),
                              colour);
}

void DebugGridComponent::HighLightObjectByIndex() {
  if (!grid) return;
  Engine::GameObject* found = nullptr;
  if (grid->TryGetGamaObjectByIndex(indexReadOnly, found)) return;
  // The time of day as minutes, seconds and five fraction digits, so repeated reports differ.
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1000000;
  Engine::Log::Warning("<color=red>DebugMapComponent:</color>{:02}:{:02}:{:05} object in index ({}, {}) not found",
                       local.tm_min, local.tm_sec, micros / 10, indexReadOnly.x, indexReadOnly.y);
}

}  // namespace Orvane::Game::Grids
