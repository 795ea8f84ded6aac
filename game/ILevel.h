#pragma once
// The created level as the rest of the game sees it: its root and its cells, in the depth-first
// order of the level's object tree.
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "game/work_cells/BaseWorkCell.h"

namespace Orvane::Game {

class ILevel {
 public:
  virtual ~ILevel() = default;
  virtual Engine::Transform& Root() const = 0;
  virtual const std::vector<Engine::Handle<WorkCells::BaseWorkCell>>& Cells() const = 0;
};

}  // namespace Orvane::Game
