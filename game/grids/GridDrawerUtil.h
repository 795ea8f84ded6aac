#pragma once
// Editor aid: draws the grid's cells as wire boxes. Kept in step with its grid, which hands it
// its cell and grid size whenever the grid's settings change. The plain game draws nothing.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/base/Color.h"
#include "engine/reflect/Reflection.h"

namespace Orvane::Game::Grids {

class Grid2D;

class GridDrawerUtil : public Engine::Behaviour {
 public:
  void DebugSetup(glm::vec3 newCellSize, glm::ivec2 newGridSize, Grid2D* newOwner);
  bool IsHaveOwner() const { return isHaveOwner; }

  // The world centres of the drawn cells, column by column, each column bottom to top.
  std::vector<glm::vec3> CreateGrid(glm::vec3 pivotCenter) const;

  // While the drawer's object or one above it is selected: the grid would cover the whole
  // view of the game if it were drawn all the time.
  void OnDrawGizmosSelected() override;
  void OnValidate() override { isHaveOwner = owner.IsSet(); }

  // The drawer's level data; a copy takes these and has no owner until its grid hands it one.
  struct Settings {
    glm::vec3 cellSize{1.0f, 1.0f, 1.0f};
    glm::ivec2 gridSize{2, 4};
    bool isDrawOnlyPrefabMode = false;
    bool isHide = false;
    bool isShowZeroIndex = false;
    Engine::Color lineColor{1.0f, 0.0f, 0.0f, 1.0f};
  };
  Settings settings;

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
  Engine::Handle<Grid2D> owner;
  bool isHaveOwner = false;
};

}  // namespace Orvane::Game::Grids
