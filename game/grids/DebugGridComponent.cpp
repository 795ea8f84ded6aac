/*
 * Keeps one cell index and uses it twice: the gizmo pass draws a flat box over that cell, and the
 * editor button asks the grid whether an object stands there. OnDrawGizmos refreshes indexReadOnly
 * from the settings, while the button reads the stored value. After a settings change a draw
 * therefore has to come first, or the button still tests the earlier cell. Without a grid both do
 * nothing.
 */
#include "game/grids/DebugGridComponent.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>

#include "engine/render/DebugDraw.h"
#include "engine/base/Log.h"
#include "engine/reflect/Registration.h"
#include "game/grids/Grid2D.h"

ORVANE_REGISTER_COMPONENT(Orvane::Game::Grids::DebugGridComponent, "DebugGridComponent") {
  using Orvane::Game::Grids::DebugGridComponent;
  r.Settings(&DebugGridComponent::settings)
      .Field("grid", &DebugGridComponent::Settings::grid)
      .Header("Control")
      .Field("isByIndex", &DebugGridComponent::Settings::isByIndex)
      .Field("index", &DebugGridComponent::Settings::index)
      .ShowIf("isByIndex")
      .Field("isByPosition", &DebugGridComponent::Settings::isByPosition)
      .Field("currentPos", &DebugGridComponent::Settings::currentPos)
      .ShowIf("isByPosition")
      .Field("indexColorHighlight", &DebugGridComponent::Settings::indexColorHighlight);
  r.Button("HighLightObjectByIndex", &DebugGridComponent::HighLightObjectByIndex);
}

namespace Orvane::Game::Grids {

glm::ivec2 DebugGridComponent::ChosenIndex() const {
  // Position wins over index when both flags are set. If the marker or the grid is missing, the
  // choice falls through to the typed index, or to (0, 0) when isByIndex is off.
  if (settings.isByPosition && settings.currentPos && settings.grid)
    return settings.grid->ConvertWorldPositionToCellIndex(settings.currentPos->Position());
  if (settings.isByIndex) return settings.index;
  return {0, 0};
}

bool DebugGridComponent::IsIndexOutBorder() const {
  return settings.grid && settings.grid->IsIndexOutBorder(indexReadOnly);
}

void DebugGridComponent::OnDrawGizmos() {
  if (!settings.grid) return;
  const glm::ivec2 chosen = ChosenIndex();
  if (chosen != indexReadOnly) indexReadOnly = chosen;
  const glm::vec2 cs = settings.grid->CellSize();
  const glm::vec4 colour(settings.indexColorHighlight.r, settings.indexColorHighlight.g, settings.indexColorHighlight.b,
                         settings.indexColorHighlight.a);
  // The Z size of 0 keeps the box flat in the grid's plane. An index outside the grid is drawn
  // too, since the conversion accepts it.
  Engine::DebugDraw::SolidBox(settings.grid->ConvertCellIndexToCellWorldPosition(indexReadOnly),
                              glm::vec3(cs.x, cs.y, 0.0f), colour);
}

void DebugGridComponent::HighLightObjectByIndex() {
  if (!settings.grid) return;
  Engine::GameObject* found = nullptr;
  if (settings.grid->TryGetGamaObjectByIndex(indexReadOnly, found)) return;
  // The time of day as minutes, seconds and five fraction digits, so repeated reports differ.
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The remainder is the microseconds within the second, 0 to 999999; dividing by 10 leaves five
  // digits, so 123456 prints as 12345.
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1000000;
  Engine::Log::Warning("<color=red>DebugMapComponent:</color>{:02}:{:02}:{:05} object in index ({}, {}) not found",
                       local.tm_min, local.tm_sec, micros / 10, indexReadOnly.x, indexReadOnly.y);
}

}  // namespace Orvane::Game::Grids
