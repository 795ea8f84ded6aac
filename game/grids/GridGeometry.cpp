#include "game/grids/GridGeometry.h"

#include <algorithm>
#include <cstdint>

#include "game/grids/VerticalGridUtils.h"

namespace Orvane::Game::Grids {

// In 64 bits: the grid's size may be any 32-bit value here (the level checks refuse sizes below
// one), and the last row of a size of INT32_MIN is below the 32-bit range.
glm::ivec2 GridGeometry::MinIndex() const noexcept {
  const std::int64_t low = (IsEvenGridSize() ? 1 : 0) - static_cast<std::int64_t>(gridSize.x) / 2;
  return {static_cast<std::int32_t>(std::clamp<std::int64_t>(low, INT32_MIN, INT32_MAX)), 0};
}

glm::ivec2 GridGeometry::MaxIndex() const noexcept {
  const std::int64_t lastRow = static_cast<std::int64_t>(gridSize.y) - 1;
  return {gridSize.x / 2, static_cast<std::int32_t>(std::clamp<std::int64_t>(lastRow, INT32_MIN, INT32_MAX))};
}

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
