#pragma once
// Index arithmetic of the level's vertical grid, in the grid's local frame (relative to its
// origin). Rows count upward from the origin: row 0 lies just below it (its top edge on the
// origin's Y). Columns are centred on the origin; with an even column count they are shifted half a
// cell to the left, so column 1 is the first to the right of the origin.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace Orvane::Game::Grids {

class VerticalGridUtils {
 public:
  // The largest index (in either direction) a position converts to: far beyond any grid a level
  // can hold, and far enough inside the 32-bit range that a neighbour's index (one more or one
  // less) and the width of any range of indexes are still 32-bit numbers.
  static constexpr std::int32_t MAX_CELL_INDEX = 1 << 29;
  // The centre of cell `coord` (x = column, y = row) relative to the origin; Z is 0.
  static glm::vec3 CellIndexToLocalPosition(glm::ivec2 coord, glm::vec2 cellSize, bool isEven) noexcept;
  // The cell containing `pos` (relative to the origin); Z is ignored. A point on a border goes to
  // the cell that rounding half to even picks (0.5 -> 0, 1.5 -> 2). Indexes beyond MAX_CELL_INDEX
  // saturate to it, and a position that is not a number gives index 0 in that axis.
  static glm::ivec2 LocalPositionToCellIndex(glm::vec3 pos, glm::vec2 cellSize, bool isEven) noexcept;

  // Rounds to the nearest integer in double precision, halves to the even neighbour, saturating to
  // the 32-bit range (NaN gives 0).
  static std::int32_t RoundHalfToEven(double value) noexcept;
};

}  // namespace Orvane::Game::Grids
