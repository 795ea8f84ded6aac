#pragma once
// The navigation points of a generated shaft like the default level's: a storehouse cell on top
// and working cells filling rows below it, `columnCount` to a row. Each working cell has an
// elevator point and two collect points along its floor; the storehouse has its elevator point
// and the storage point where the manager stands. Deterministic for given arguments.
#include <glm/vec2.hpp>

#include <vector>

namespace Orvane::Bench {

struct ShaftPoints {
  glm::vec2 cellSize{0.0f};
  // The cell size the manager's graph uses: the grid's, widened by its tolerance factor.
  glm::vec2 graphCellSize{0.0f};
  std::vector<glm::vec2> elevatorPoints;  // one per working cell, in map order
  std::vector<glm::vec2> collectPoints;   // two per working cell, in map order
  glm::vec2 storehouseElevatorPoint{0.0f};
  glm::vec2 storagePoint{0.0f};
};

// `cellCount` working cells (at least 0) in rows of `columnCount` (at least 1).
ShaftPoints MakeShaftPoints(int cellCount, int columnCount = 4);

// The points of the manager's graph for a leg that starts at `currentPlace` (the storage point
// or a collect point): every elevator point in map order, the storehouse's elevator point, then
// the current place. Collect points are walked to from their elevator point, not graph points.
std::vector<glm::vec2> LegGraphPoints(const ShaftPoints& shaft, glm::vec2 currentPlace);

}  // namespace Orvane::Bench
