#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/work_cells/BaseWorkCell.h"

namespace Orvane::Game {

// The created level: its root and its cells.
class ILevel {
 public:
  virtual ~ILevel() = default;
  virtual Engine::Transform& Root() const = 0;
  // Every cell of the level in the depth-first order of its object tree, inactive ones included.
  virtual const std::vector<Engine::Handle<WorkCells::BaseWorkCell>>& Cells() const = 0;
};

}  // namespace Orvane::Game
