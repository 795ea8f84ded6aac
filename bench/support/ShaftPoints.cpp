/*
 * Computes the points of a regular shaft from fixed offsets around each cell's centre, then builds
 * the point list of a single leg from them. Cells are visited in index order, which fixes the
 * order in both lists.
 */
#include "support/ShaftPoints.h"

#include <algorithm>

namespace Orvane::Bench {

namespace {
constexpr glm::vec2 CELL_SIZE{4.0f, 3.0f};
constexpr float CELL_SIZE_ERROR_FACTOR = 0.05f;
// Offsets from a cell's centre to its points, all on the cell's floor.
constexpr glm::vec2 ELEVATOR_OFFSET{-1.5f, -1.0f};
constexpr glm::vec2 FIRST_COLLECT_OFFSET{-0.3f, -1.0f};
constexpr glm::vec2 SECOND_COLLECT_OFFSET{0.9f, -1.0f};
}  // namespace

ShaftPoints MakeShaftPoints(int cellCount, int columnCount) {
  cellCount = std::max(cellCount, 0);
  columnCount = std::max(columnCount, 1);
  ShaftPoints shaft;
  shaft.cellSize = CELL_SIZE;
  // Gives 4.2 by 3.15.
  shaft.graphCellSize = CELL_SIZE * (1.0f + CELL_SIZE_ERROR_FACTOR);
  shaft.elevatorPoints.reserve(static_cast<std::size_t>(cellCount));
  shaft.collectPoints.reserve(static_cast<std::size_t>(cellCount) * 2);
  for (int cell = 0; cell < cellCount; ++cell) {
    // Rows grow upward, so the working cells lie at rows -1, -2, ... under the storehouse at (0, 0).
    const glm::vec2 centre{static_cast<float>(cell % columnCount) * CELL_SIZE.x,
                           static_cast<float>(-1 - cell / columnCount) * CELL_SIZE.y};
    // Cell 5 with four columns is column 1, row -2: its centre is (4, -6), its elevator point
    // (2.5, -7) and its collect points (3.7, -7) and (4.9, -7).
    shaft.elevatorPoints.push_back(centre + ELEVATOR_OFFSET);
    shaft.collectPoints.push_back(centre + FIRST_COLLECT_OFFSET);
    shaft.collectPoints.push_back(centre + SECOND_COLLECT_OFFSET);
  }
  // The storehouse is centred on the origin, so the offsets are already its points.
  shaft.storehouseElevatorPoint = ELEVATOR_OFFSET;
  shaft.storagePoint = FIRST_COLLECT_OFFSET;
  return shaft;
}

std::vector<glm::vec2> LegGraphPoints(const ShaftPoints& shaft, glm::vec2 currentPlace) {
  std::vector<glm::vec2> points;
  points.reserve(shaft.elevatorPoints.size() + 2);
  // Elevator points come first, so a point's index here equals its cell's index.
  points.insert(points.end(), shaft.elevatorPoints.begin(), shaft.elevatorPoints.end());
  points.push_back(shaft.storehouseElevatorPoint);
  points.push_back(currentPlace);
  return points;
}

}  // namespace Orvane::Bench
