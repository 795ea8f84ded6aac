#include "game/grids/GridDrawerUtil.h"

#include <algorithm>

#include "engine/DebugDraw.h"
#include "engine/Registration.h"
#include "game/grids/Grid2D.h"
#include "game/grids/VerticalGridUtils.h"

ORVANE_REGISTER_COMPONENT(Orvane::Game::Grids::GridDrawerUtil, "GridDrawerUtil") {
  using Orvane::Game::Grids::GridDrawerUtil;
  // A grid that owns the drawer keeps these in step with its own.
  r.Field("cellSize", &GridDrawerUtil::cellSize).HideIf("isHaveOwner");
  r.Field("gridSize", &GridDrawerUtil::gridSize).HideIf("isHaveOwner");
  r.Field("isDrawOnlyPrefabMode", &GridDrawerUtil::isDrawOnlyPrefabMode);
  r.Field("isHide", &GridDrawerUtil::isHide);
  r.Field("isShowZeroIndex", &GridDrawerUtil::isShowZeroIndex);
  r.Field("lineColor", &GridDrawerUtil::lineColor);
  r.Field("isHaveOwner", &GridDrawerUtil::isHaveOwner).RuntimeOnly();
}

namespace Orvane::Game::Grids {

void GridDrawerUtil::DebugSetup(glm::vec3 newCellSize, glm::ivec2 newGridSize, Grid2D* newOwner) {
  cellSize = newCellSize;
  gridSize = newGridSize;
  owner = newOwner;
  isHaveOwner = newOwner != nullptr;
}

std::vector<glm::vec3> GridDrawerUtil::CreateGrid(glm::vec3 pivotCenter) const {
  const glm::vec3 half = cellSize * 0.5f;
  const glm::vec3 bottomLeft = pivotCenter - glm::vec3(static_cast<float>(gridSize.x) * cellSize.x * 0.5f, 0, 0) -
                               glm::vec3(0, 0, cellSize.z - half.z);
  std::vector<glm::vec3> centres;
  centres.reserve(static_cast<std::size_t>(std::max(0, gridSize.x) * std::max(0, gridSize.y)));
  for (int x = 0; x < gridSize.x; ++x)
    for (int y = 0; y < gridSize.y; ++y)
      centres.push_back(bottomLeft + glm::vec3(static_cast<float>(x) * cellSize.x + half.x,
                                               static_cast<float>(y) * cellSize.y + half.y, 0.0f));
  return centres;
}

void GridDrawerUtil::OnDrawGizmosSelected() {
  const glm::vec4 colour(lineColor.r, lineColor.g, lineColor.b, lineColor.a);
  for (const glm::vec3& centre : CreateGrid(GetTransform().Position()))
    Engine::DebugDraw::WireBox(centre, cellSize, colour);
  if (isShowZeroIndex) {
    const glm::vec3 zero =
        VerticalGridUtils::CellIndexToLocalPosition({0, 0}, {cellSize.x, cellSize.y}, gridSize.x % 2 == 0);
    Engine::DebugDraw::SolidSphere(zero, std::min(cellSize.x, cellSize.y) * 0.5f, colour);
  }
}

}  // namespace Orvane::Game::Grids
