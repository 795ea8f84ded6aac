/*
 * Answers what stands on a cell by turning an index or a world position into a cell centre and
 * asking the 2D physics query which hit shapes cover that point. Conversions go through a
 * GridGeometry built from the current settings and transform on each call, so a moved or resized
 * grid needs no refresh. The lookups meet in UnsafeTryGetCollidersByPosition, and the object
 * lookups build on the collider ones. Const methods write the shared hit buffer and the mask memo,
 * so lookups on one grid must not run at the same time.
 */
#include "game/grids/Grid2D.h"

#include "engine/reflect/Registration.h"
#include "engine/core/Time.h"
#include "engine/physics/Layers.h"
#include "game/grids/GridDrawerUtil.h"
#include "utils/DebugDraw.h"

ORVANE_REGISTER_COMPONENT(Orvane::Game::Grids::Grid2D, "Grid2D") {
  using Orvane::Game::Grids::Grid2D;
  r.Settings(&Grid2D::settings)
      .Field("gridSize", &Grid2D::Settings::gridSize)
      .Field("cellSize", &Grid2D::Settings::cellSize)
      .Header("Raycasting")
      .Field("objectLayerMask", &Grid2D::Settings::objectLayerMask)
      .Header("Debug")
      .Field("isDrawDebugRaycast", &Grid2D::Settings::isDrawDebugRaycast)
      .Field("gridDrawerUtil", &Grid2D::Settings::gridDrawerUtil);
}

namespace Orvane::Game::Grids {

GridGeometry Grid2D::Geometry() const {
  return GridGeometry{settings.gridSize, glm::vec2(settings.cellSize.x, settings.cellSize.y),
                      GetTransform().Position()};
}

// Names are resolved again only when the layer table's change counter or the name list differs
// from the memo. Comparing both on each call lets an edit of the settings take effect at the next
// query without an explicit reset.
std::uint32_t Grid2D::ObjectLayerMask() const {
  const std::uint32_t layerChanges = Engine::Layers::Changes();
  if (maskMemo.valid && maskMemo.layerChanges == layerChanges && maskMemo.names == settings.objectLayerMask)
    return maskMemo.mask;
  std::uint32_t mask = 0;
  for (const auto& name : settings.objectLayerMask)
    if (auto index = Engine::Layers::Shared().IndexOf(name)) mask |= Engine::Layers::Bit(*index);
  maskMemo = {settings.objectLayerMask, layerChanges, mask, true};
  return mask;
}

// Snaps a position to its cell's centre by converting to an index and back. With three columns of
// width 1 and the origin at x 0, x 0.3 falls in column 0 and comes back as x 0.
glm::vec3 Grid2D::GetCellCenterByWorldPosition(const glm::vec3& worldPosition) const {
  return ConvertCellIndexToCellWorldPosition(ConvertWorldPositionToCellIndex(worldPosition));
}

glm::ivec2 Grid2D::ConvertWorldPositionToCellIndex(const glm::vec3& position) const {
  return Geometry().ConvertWorldPositionToCellIndex(position);
}

glm::vec3 Grid2D::ConvertCellIndexToCellWorldPosition(glm::ivec2 index) const {
  return Geometry().ConvertCellIndexToCellWorldPosition(index);
}

int Grid2D::UnsafeTryGetCollidersByPosition(const glm::vec3& point) const {
  if (settings.isDrawDebugRaycast)
    Utils::DebugDraw::DrawCircle2D(glm::vec2(point.x, point.y), 0.1f, 32, glm::vec4(1, 0, 0, 1), 3.0f, false);
  // Clearing first leaves null in the slots past the returned count, instead of pointers from an
  // earlier query.
  hitsBuffer.fill(nullptr);
  return Engine::HitShape2D::OverlapPoint(glm::vec2(point.x, point.y), ObjectLayerMask(), hitsBuffer);
}

bool Grid2D::TryGetColliderByIndex(glm::ivec2 index, Engine::HitShape2D*& collider) const {
  collider = UnsafeTryGetCollidersByPosition(ConvertCellIndexToCellWorldPosition(index)) > 0 ? hitsBuffer[0] : nullptr;
  return collider != nullptr;
}

bool Grid2D::TryGetColliderByPosition(const glm::vec3& position, Engine::HitShape2D*& collider) const {
  collider = UnsafeTryGetCollidersByPosition(GetCellCenterByWorldPosition(position)) > 0 ? hitsBuffer[0] : nullptr;
  return collider != nullptr;
}

bool Grid2D::TryGetCollidersByIndex(glm::ivec2 index, std::vector<Engine::HitShape2D*>& colliders) const {
  colliders.clear();
  const int count = UnsafeTryGetCollidersByPosition(ConvertCellIndexToCellWorldPosition(index));
  // The count is at most the buffer's two slots, so the range stays inside it. The copied pointers
  // stay in the caller's list when the next query overwrites the buffer.
  colliders.assign(hitsBuffer.begin(), hitsBuffer.begin() + count);
  return count > 0;
}

bool Grid2D::TryGetGamaObjectByIndex(glm::ivec2 index, Engine::GameObject*& object) const {
  Engine::HitShape2D* collider = nullptr;
  object = TryGetColliderByIndex(index, collider) ? &collider->GetGameObject() : nullptr;
  return object != nullptr;
}

bool Grid2D::TryGetGamaObjectByPosition(const glm::vec3& position, Engine::GameObject*& object) const {
  Engine::HitShape2D* collider = nullptr;
  object = TryGetColliderByPosition(position, collider) ? &collider->GetGameObject() : nullptr;
  return object != nullptr;
}

Engine::GameObject* Grid2D::FindObjectByIndex(glm::ivec2 index) const {
  Engine::GameObject* object = nullptr;
  // The result can be ignored: a miss has already set object to null, which is the answer for an
  // empty cell.
  TryGetGamaObjectByIndex(index, object);
  return object;
}

void Grid2D::Awake() {
  if (Engine::Application::IsEditor()) OnValidate();
}

void Grid2D::OnValidate() {
  // The drawer is optional. Passing this marks it as owned, and a repeated call just overwrites
  // the earlier sizes.
  if (GridDrawerUtil* drawer = settings.gridDrawerUtil.TryGet())
    drawer->DebugSetup(settings.cellSize, settings.gridSize, this);
}

}  // namespace Orvane::Game::Grids
