#pragma once
// What the map needs of the level's grid: the conversions between cell indexes and world
// positions, the cell size, and the scene object that stands on a cell (the one carrying the
// first hit shape at the cell's centre). The grid behaviour answers it through the physics
// world; a table answers it where no physics is wanted.
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"

namespace Orvane::Game::Maps {

class ICellLookup {
 public:
  virtual ~ICellLookup() = default;
  virtual glm::vec2 CellSize() const = 0;
  virtual glm::ivec2 ConvertWorldPositionToCellIndex(const glm::vec3& position) const = 0;
  virtual glm::vec3 ConvertCellIndexToCellWorldPosition(glm::ivec2 index) const = 0;
  // The object standing on the cell, or null when nothing does.
  virtual Engine::GameObject* FindObjectByIndex(glm::ivec2 index) const = 0;
};

}  // namespace Orvane::Game::Maps
