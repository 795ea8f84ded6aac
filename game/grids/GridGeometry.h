#pragma once
// The grid's placement in the world: its size in cells, its cell size and its origin, with the
// conversions and range tests built on VerticalGridUtils. The level's grid behaviour adds the
// hit-shape lookups on top of this.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Orvane::Game::Grids {

struct GridGeometry {
  glm::ivec2 gridSize{3, 3};  // columns w, rows h
  glm::vec2 cellSize{1.0f, 1.0f};
  glm::vec3 origin{0.0f};

  // Only the column count's parity matters.
  bool IsEvenGridSize() const noexcept { return gridSize.x % 2 == 0; }
  // The corners of the valid range: columns (even ? 1 : 0) - w / 2 .. w / 2, rows 0 .. h - 1.
  glm::ivec2 MinIndex() const noexcept;
  glm::ivec2 MaxIndex() const noexcept;

  // Moves each component on its own to the nearest bound of the valid range.
  glm::ivec2 ClampIndexBySize(glm::ivec2 index) const noexcept;
  // True when clamping would change the index.
  bool IsIndexOutBorder(glm::ivec2 index) const noexcept;

  // The world centre of the cell; its Z is the origin's. Indexes outside the range convert too.
  glm::vec3 ConvertCellIndexToCellWorldPosition(glm::ivec2 index) const noexcept;
  glm::ivec2 ConvertWorldPositionToCellIndex(glm::vec3 position) const noexcept;
  glm::vec3 GetCellCenterByWorldPosition(glm::vec3 position) const noexcept;
};

}  // namespace Orvane::Game::Grids
