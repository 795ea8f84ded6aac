/*
 * Checks the arithmetic that ties cell indexes to positions, with no scene involved. GridGeometry
 * holds a grid's size, cell size and origin and answers in world space, while VerticalGridUtils
 * works relative to the origin and does the rounding. Columns spread to both sides of the origin
 * and rows count up from 0. Several tests run a table of cases, and the last two take positions
 * and sizes to the ends of the number range.
 */
#include "game/grids/GridGeometry.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "game/grids/VerticalGridUtils.h"

namespace Orvane::Game::Grids {
namespace {

GridGeometry Grid(int columns, int rows, glm::vec3 origin = glm::vec3(0.0f), glm::vec2 cell = {1.0f, 1.0f}) {
  return GridGeometry{{columns, rows}, cell, origin};
}

struct CenterCase {
  int columns;
  glm::ivec2 index;
  glm::vec3 center;
};

// An odd count centres column 0 on the origin; an even count shifts the columns half a cell left.
// With 4 columns, index (2, 0) gives x = 2 - 0.5 = 1.5 and y = 0 - 0.5 = -0.5. Index (7, -4) lies
// outside its 3 x 4 grid and still converts, so the conversions don't clamp.
TEST(GridGeometry, CellCentresFollowTheColumnParityAndLieBelowTheirRowNumber) {
  const std::vector<CenterCase> cases = {
      {3, {0, 0}, {0.0f, -0.5f, 0.0f}},  {3, {-1, 3}, {-1.0f, 2.5f, 0.0f}}, {3, {1, 1}, {1.0f, 0.5f, 0.0f}},
      {4, {0, 0}, {-0.5f, -0.5f, 0.0f}}, {4, {1, 1}, {0.5f, 0.5f, 0.0f}},   {4, {2, 0}, {1.5f, -0.5f, 0.0f}},
      {5, {-2, 2}, {-2.0f, 1.5f, 0.0f}}, {3, {7, -4}, {7.0f, -4.5f, 0.0f}},
  };
  for (const auto& c : cases) {
    const GridGeometry grid = Grid(c.columns, 4);
    EXPECT_EQ(grid.ConvertCellIndexToCellWorldPosition(c.index), c.center)
        << c.columns << " columns, index (" << c.index.x << ", " << c.index.y << ")";
    EXPECT_EQ(grid.ConvertWorldPositionToCellIndex(c.center), c.index) << "the way back";
  }
}

struct IndexCase {
  int columns;
  glm::vec3 position;
  glm::ivec2 index;
  const char* why;
};

// qx is x over the cell width, plus 0.5 for an even column count; qy is y over the cell height
// plus 0.5. A point exactly on a border goes to the even neighbour: with 3 unit columns, column 2
// takes x = 1.5, while column 1 gets neither 0.5 nor 1.5.
TEST(GridGeometry, PositionsRoundToTheirCellWithHalvesGoingToEven) {
  const std::vector<IndexCase> cases = {
      {3, {0.2f, 0.7f, 5.0f}, {0, 1}, "Z is ignored"},
      {4, {0.0f, 0.3f, 0.0f}, {0, 1}, "qx = 0.5 rounds to 0"},
      {3, {0.0f, 0.0f, 0.0f}, {0, 0}, "local Y 0 gives qy = 0.5, row 0"},
      {3, {0.0f, 1.0f, 0.0f}, {0, 2}, "local Y 1 gives qy = 1.5, row 2"},
      {3, {0.0f, -1.0f, 0.0f}, {0, 0}, "qy = -0.5 rounds to 0"},
      {3, {0.0f, -2.0f, 0.0f}, {0, -2}, "qy = -1.5 rounds to -2"},
      {3, {0.5f, 0.2f, 0.0f}, {0, 1}, "qx = 0.5 rounds to 0"},
      {3, {1.5f, 0.2f, 0.0f}, {2, 1}, "qx = 1.5 rounds to 2"},
      {3, {-0.5f, 0.2f, 0.0f}, {0, 1}, "qx = -0.5 rounds to 0"},
      {3, {-1.5f, 0.2f, 0.0f}, {-2, 1}, "qx = -1.5 rounds to -2"},
      {4, {1.0f, 0.2f, 0.0f}, {2, 1}, "qx = 1.5 rounds to 2"},
      {4, {-0.51f, 0.2f, 0.0f}, {0, 1}, "just left of the border between columns 0 and 1"},
      {3, {0.49f, 0.51f, 0.0f}, {0, 1}, "inside cell (0, 1)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Grid(c.columns, 4).ConvertWorldPositionToCellIndex(c.position), c.index) << c.why;
}

// Index (1, 2) gives x = 10 + 1 * 2 = 12 and y = 20 + (2 - 0.5) * 0.5 = 20.75. On the way back,
// 2.9 / 2 = 1.45 rounds to 1 and 0.9 / 0.5 + 0.5 = 2.3 to 2. The input Z of 100 is ignored; the
// result takes the origin's -3.
TEST(GridGeometry, ConversionsWorkRelativeToTheOriginAndKeepItsDepth) {
  const GridGeometry grid = Grid(3, 4, {10.0f, 20.0f, -3.0f}, {2.0f, 0.5f});
  EXPECT_EQ(grid.ConvertCellIndexToCellWorldPosition({1, 2}), glm::vec3(12.0f, 20.75f, -3.0f));
  EXPECT_EQ(grid.ConvertWorldPositionToCellIndex({12.9f, 20.9f, 100.0f}), glm::ivec2(1, 2));
  EXPECT_EQ(grid.GetCellCenterByWorldPosition({12.9f, 20.9f, 100.0f}), glm::vec3(12.0f, 20.75f, -3.0f));
}

struct ClampCase {
  int columns, rows;
  glm::ivec2 index;
  glm::ivec2 clamped;
};

// Columns run from -1 to 1 for a count of 3 and from -1 to 2 for 4, with the extra one on the
// right; rows run from 0 to the count less one. With 0 rows the result is still row 0, so a
// clamped index doesn't prove that the cell exists.
TEST(GridGeometry, ClampingMovesEachComponentToTheNearestBoundOfTheRange) {
  const std::vector<ClampCase> cases = {
      {3, 4, {5, -2}, {1, 0}},  {3, 4, {1, 3}, {1, 3}},   {3, 4, {2, 0}, {1, 0}},  {3, 4, {-2, 9}, {-1, 3}},
      {4, 4, {-1, 0}, {-1, 0}}, {4, 4, {-2, 0}, {-1, 0}}, {4, 4, {3, 1}, {2, 1}},  {5, 1, {-3, 1}, {-2, 0}},
      {5, 1, {2, 0}, {2, 0}},   {1, 1, {1, 1}, {0, 0}},   {2, 2, {-1, 0}, {0, 0}}, {3, 0, {0, 5}, {0, 0}},
  };
  for (const auto& c : cases) {
    const GridGeometry grid = Grid(c.columns, c.rows);
    EXPECT_EQ(grid.ClampIndexBySize(c.index), c.clamped)
        << c.columns << " x " << c.rows << ", index (" << c.index.x << ", " << c.index.y << ")";
    // An index counts as outside exactly when clamping would change it.
    EXPECT_EQ(grid.IsIndexOutBorder(c.index), c.clamped != c.index);
  }
  EXPECT_FALSE(Grid(3, 4).IsIndexOutBorder({1, 3}));
  EXPECT_TRUE(Grid(3, 4).IsIndexOutBorder({2, 0}));
}

// Casting a double outside the integer's range is undefined behaviour in C++, so huge values,
// infinity and NaN need an answer of their own: the nearest limit, or 0 for NaN.
TEST(VerticalGridUtils, RoundsHalvesToEvenAndSaturatesOutsideThe32BitRange) {
  EXPECT_EQ(VerticalGridUtils::RoundHalfToEven(0.5), 0);
  EXPECT_EQ(VerticalGridUtils::RoundHalfToEven(1.5), 2);
  EXPECT_EQ(VerticalGridUtils::RoundHalfToEven(2.5), 2);
  EXPECT_EQ(VerticalGridUtils::RoundHalfToEven(-0.5), 0);
  EXPECT_EQ(VerticalGridUtils::RoundHalfToEven(-1.5), -2);
  EXPECT_EQ(VerticalGridUtils::RoundHalfToEven(-2.5), -2);
  EXPECT_EQ(VerticalGridUtils::RoundHalfToEven(2.4999999), 2);
  // Needs double precision: as a float the value would become exactly -2.5 and round to -2.
  EXPECT_EQ(VerticalGridUtils::RoundHalfToEven(-2.5000001), -3);
  EXPECT_EQ(VerticalGridUtils::RoundHalfToEven(1e12), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(VerticalGridUtils::RoundHalfToEven(-1e12), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(VerticalGridUtils::RoundHalfToEven(std::numeric_limits<double>::infinity()),
            std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(VerticalGridUtils::RoundHalfToEven(std::numeric_limits<double>::quiet_NaN()), 0);
}

// The flag says that the column count is even. Column 1 then sits at (1 - 0.5) * 2 = 1, otherwise
// at 1 * 2 = 2, while Y ignores the flag: (0 - 0.5) * 3 = -1.5.
TEST(VerticalGridUtils, EvenColumnCountsShiftColumnsHalfACellLeft) {
  EXPECT_EQ(VerticalGridUtils::CellIndexToLocalPosition({1, 0}, {2.0f, 3.0f}, true), glm::vec3(1.0f, -1.5f, 0.0f));
  EXPECT_EQ(VerticalGridUtils::CellIndexToLocalPosition({1, 0}, {2.0f, 3.0f}, false), glm::vec3(2.0f, -1.5f, 0.0f));
  EXPECT_EQ(VerticalGridUtils::LocalPositionToCellIndex({1.0f, -1.5f, 0.0f}, {2.0f, 3.0f}, true), glm::ivec2(1, 0));
}

}  // namespace
}  // namespace Orvane::Game::Grids

namespace Orvane::Game::Grids {
namespace {

// Whatever a level holds, the index arithmetic stays inside 32 bits: positions convert to at
// most MAX_CELL_INDEX either way (so a neighbour's index is one more or less without
// overflow), and the range of a grid of any size is written without overflow.
TEST(VerticalGridUtils, IndexesOfAbsurdPositionsAndTinyCellsStayWithinTheBoundWithRoomForANeighbour) {
  constexpr std::int32_t BOUND = VerticalGridUtils::MAX_CELL_INDEX;
  const struct {
    glm::vec3 position;
    glm::vec2 cellSize;
    glm::ivec2 index;
  } cases[] = {
      {{1e30f, -1e30f, 0.0f}, {1.0f, 1.0f}, {BOUND, -BOUND}},
      {{1.0f, 1.0f, 0.0f}, {1e-30f, 1e-30f}, {BOUND, BOUND}},
      {{-3.0e38f, 3.0e38f, 0.0f}, {1e-30f, 1e-30f}, {-BOUND, BOUND}},
  };
  for (const auto& c : cases) {
    for (const bool even : {false, true}) {
      const glm::ivec2 index = VerticalGridUtils::LocalPositionToCellIndex(c.position, c.cellSize, even);
      EXPECT_EQ(index, c.index);
      // Signed overflow is undefined, so this step relies on the bound lying below the 32-bit
      // maximum.
      const glm::ivec2 right = index + glm::ivec2(1, 0);
      const glm::ivec2 up = index + glm::ivec2(0, 1);
      EXPECT_EQ(right.x - 1, index.x);
      EXPECT_EQ(up.y - 1, index.y);
    }
  }
}

TEST(GridGeometry, TheRangeOfAGridOfAnySizeIsWrittenWithoutOverflow) {
  GridGeometry grid;
  // A negative size gives an inverted range, with the lowest column above the highest. The top row
  // would be INT32_MIN - 1, which doesn't fit, so it stays at INT32_MIN.
  grid.gridSize = {INT32_MIN, INT32_MIN};
  EXPECT_EQ(grid.MaxIndex(), glm::ivec2(INT32_MIN / 2, INT32_MIN));
  EXPECT_EQ(grid.MinIndex(), glm::ivec2(1 - INT32_MIN / 2, 0));
  grid.gridSize = {INT32_MAX, INT32_MAX};
  EXPECT_EQ(grid.MaxIndex(), glm::ivec2(INT32_MAX / 2, INT32_MAX - 1));
  EXPECT_EQ(grid.MinIndex(), glm::ivec2(-(INT32_MAX / 2), 0));
  EXPECT_EQ(grid.ClampIndexBySize({INT32_MIN, INT32_MAX}), glm::ivec2(-(INT32_MAX / 2), INT32_MAX - 1));
}

}  // namespace
}  // namespace Orvane::Game::Grids
