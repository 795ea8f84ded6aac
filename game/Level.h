#pragma once
// The behaviour at the root of the level template. When its object is created it gathers every
// cell under its cells root, so the list is complete before anything in the level is injected.
// In the game the level draws nothing; its debug settings serve the editor's drawing only.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/container/Container.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "engine/core/Transform.h"
#include "game/ILevel.h"
#include "game/grids/Grid2D.h"
#include "game/work_cells/BaseWorkCell.h"

namespace Orvane::Game {

class Level : public Engine::Behaviour, public ILevel {
 public:
  // Creates the level from its template: a copy at the template's own position and rotation
  // with no parent, bound as the ILevel and its grid as the Grid2D (both cached instances),
  // then injected as a whole tree. Created once per scene start.
  class Factory : public Engine::IFactory<Level> {
   public:
    void Init(Engine::Container& container, Level& levelPrefab);
    Level& Create() override;

   private:
    Engine::Container* container = nullptr;
    Engine::Handle<Level> levelPrefab;
  };

  Engine::Transform& Root() const override { return GetTransform(); }
  const std::vector<Engine::Handle<WorkCells::BaseWorkCell>>& Cells() const override { return cells; }
  // The level's grid; throws MissingObjectError when the level names none.
  Grids::Grid2D& Grid() const { return settings.grid2D.Get(); }
  // The level data as loaded, for validation: null where the level names nothing.
  Grids::Grid2D* TryGrid() const { return settings.grid2D.TryGet(); }
  Engine::Transform* WorkingCellsRoot() const { return settings.workingCellsRoot.TryGet(); }

  // The level's data; a copy takes these, and its cells are gathered when it is created.
  struct Settings {
    Engine::Handle<Engine::Transform> workingCellsRoot;
    Engine::Handle<Grids::Grid2D> grid2D;
    bool isShowOnlySelectLevel = false;
    bool isShowSpeedMining = false;
    glm::vec3 offsetShowSpeedMining{0.0f};
    glm::vec4 colorShowSpeedMining{1.0f};
  };
  Settings settings;

 protected:
  void Awake() override;
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
  std::vector<Engine::Handle<WorkCells::BaseWorkCell>> cells;
};

}  // namespace Orvane::Game
