#include "game/grids/GridGeometry.h"

#include <algorithm>

#include "game/grids/VerticalGridUtils.h"

namespace Orvane::Game::Grids {

glm::ivec2 GridGeometry::MinIndex() const noexcept { return {(IsEvenGridSize() ? 1 : 0) - gridSize.x / 2, 0}; }

glm::ivec2 GridGeometry::MaxIndex() const noexcept { return {gridSize.x / 2, gridSize.y - 1}; }

glm::ivec2 GridGeometry::ClampIndexBySize(glm::ivec2 index) const noexcept {
  const glm::ivec2 low = MinIndex();
  const glm::ivec2 high = MaxIndex();
  // Lower bound last, so a grid without rows (high below low) still clamps to row 0.
  return {std::max(std::min(index.x, high.x), low.x), std::max(std::min(index.y, high.y), low.y)};
}

bool GridGeometry::IsIndexOutBorder(glm::ivec2 index) const noexcept { return ClampIndexBySize(index) != index; }

glm::vec3 GridGeometry::ConvertCellIndexToCellWorldPosition(glm::ivec2 index) const noexcept {
  return origin + VerticalGridUtils::CellIndexToLocalPosition(index, cellSize, IsEvenGridSize());
}

glm::ivec2 GridGeometry::ConvertWorldPositionToCellIndex(glm::vec3 position) const noexcept {
  return VerticalGridUtils::LocalPositionToCellIndex(position - origin, cellSize, IsEvenGridSize());
}

glm::vec3 GridGeometry::GetCellCenterByWorldPosition(glm::vec3 position) const noexcept {
  return ConvertCellIndexToCellWorldPosition(ConvertWorldPositionToCellIndex(position));
}

}  // namespace Orvane::Game::Grids
