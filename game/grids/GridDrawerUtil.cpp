/*
 * Turns a cell size and a grid size into a block of box centres and draws them as wire boxes while
 * selected. The sizes come from the component's own settings; DebugSetup overwrites them with the
 * owner's, and the isHaveOwner flag it sets hides those fields in the editor. CreateGrid works the
 * centres out anew on every draw, so nothing has to be refreshed after a change.
 */
#include "game/grids/GridDrawerUtil.h"

#include <algorithm>

#include "engine/render/DebugDraw.h"
#include "engine/reflect/Registration.h"
#include "game/grids/Grid2D.h"
#include "game/grids/VerticalGridUtils.h"

ORVANE_REGISTER_COMPONENT(Orvane::Game::Grids::GridDrawerUtil, "GridDrawerUtil") {
  using Orvane::Game::Grids::GridDrawerUtil;
  // A grid that owns the drawer keeps these in step with its own.
  r.Settings(&GridDrawerUtil::settings)
      .Field("cellSize", &GridDrawerUtil::Settings::cellSize)
      .HideIf("isHaveOwner")
      .Field("gridSize", &GridDrawerUtil::Settings::gridSize)
      .HideIf("isHaveOwner")
      .Field("isDrawOnlyPrefabMode", &GridDrawerUtil::Settings::isDrawOnlyPrefabMode)
      .Field("isHide", &GridDrawerUtil::Settings::isHide)
      .Field("isShowZeroIndex", &GridDrawerUtil::Settings::isShowZeroIndex)
      .Field("lineColor", &GridDrawerUtil::Settings::lineColor);
  r.Field("isHaveOwner", &GridDrawerUtil::isHaveOwner).RuntimeOnly();
}

namespace Orvane::Game::Grids {

void GridDrawerUtil::DebugSetup(glm::vec3 newCellSize, glm::ivec2 newGridSize, Grid2D* newOwner) {
  settings.cellSize = newCellSize;
  settings.gridSize = newGridSize;
  owner = newOwner;
  isHaveOwner = newOwner != nullptr;
}

std::vector<glm::vec3> GridDrawerUtil::CreateGrid(glm::vec3 pivotCenter) const {
  const glm::vec3 half = settings.cellSize * 0.5f;
  // X starts half the grid's width left of the pivot, which centres the columns on it: three
  // columns of width 1 at pivot 0 start at -1.5 and get centres -1, 0 and 1. Rows run upward from
  // the pivot, and Z moves back by half a cell depth.
  const glm::vec3 bottomLeft = pivotCenter -
                               glm::vec3(static_cast<float>(settings.gridSize.x) * settings.cellSize.x * 0.5f, 0, 0) -
                               glm::vec3(0, 0, settings.cellSize.z - half.z);
  std::vector<glm::vec3> centres;
  // A negative size cast straight to size_t would become a huge number and make reserve throw.
  // Clamped to 0 it reserves nothing, and the loops below then add nothing.
  centres.reserve(static_cast<std::size_t>(std::max(0, settings.gridSize.x)) *
                  static_cast<std::size_t>(std::max(0, settings.gridSize.y)));
  for (int x = 0; x < settings.gridSize.x; ++x)
    for (int y = 0; y < settings.gridSize.y; ++y)
      centres.push_back(bottomLeft + glm::vec3(static_cast<float>(x) * settings.cellSize.x + half.x,
                                               static_cast<float>(y) * settings.cellSize.y + half.y, 0.0f));
  return centres;
}

void GridDrawerUtil::OnDrawGizmosSelected() {
  const glm::vec4 colour(settings.lineColor.r, settings.lineColor.g, settings.lineColor.b, settings.lineColor.a);
  for (const glm::vec3& centre : CreateGrid(GetTransform().Position()))
    Engine::DebugDraw::WireBox(centre, settings.cellSize, colour);
  if (settings.isShowZeroIndex) {
    const glm::vec3 zero = VerticalGridUtils::CellIndexToLocalPosition(
        {0, 0}, {settings.cellSize.x, settings.cellSize.y}, settings.gridSize.x % 2 == 0);
    // Half the shorter side as radius keeps the sphere no wider than a cell: a 2 by 1 cell gives
    // 0.5.
    Engine::DebugDraw::SolidSphere(zero, std::min(settings.cellSize.x, settings.cellSize.y) * 0.5f, colour);
  }
}

}  // namespace Orvane::Game::Grids
