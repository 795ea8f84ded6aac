#pragma once
// A small level for tests: a scene with a container, the gold storage, a storehouse and working
// cells at chosen grid indexes (copied from the templates of tests/levels/cells, 4 x 2 world
// units each), looked up by a table instead of hit shapes, and workers. Compose() builds the
// map and injects the level, as the game's start does; frames then run the real frame loop.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/container/Container.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/scene_render/Camera.h"
#include "game/ILevel.h"
#include "game/cameras/CamerasDistributor.h"
#include "game/maps/ICellLookup.h"
#include "game/maps/Map.h"
#include "game/resources_system/ResourcesStorage.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/storehouse_cell/StorehouseCell.h"
#include "game/workers/Worker.h"
#include "support/LevelFixture.h"
#include "ui/widgets/StoreHouseCellUi.h"
#include "ui/widgets/WorkingCellUi.h"

namespace Orvane::Testing {

// Grid arithmetic of the vertical grid (rows up from the origin, columns centred on it), with
// the object standing on each cell given by a table.
class TableCellLookup final : public Game::Maps::ICellLookup {
 public:
  TableCellLookup(int columns, glm::vec2 cellSize) : columns(columns), cellSize(cellSize) {}
  glm::vec2 CellSize() const override { return cellSize; }
  glm::ivec2 ConvertWorldPositionToCellIndex(const glm::vec3& position) const override;
  glm::vec3 ConvertCellIndexToCellWorldPosition(glm::ivec2 index) const override;
  Engine::GameObject* FindObjectByIndex(glm::ivec2 index) const override;
  void Place(glm::ivec2 index, Engine::GameObject& object) { table[{index.x, index.y}] = object; }

 private:
  int columns;
  glm::vec2 cellSize;
  std::map<std::pair<int, int>, Engine::Handle<Engine::GameObject>> table;
};

class TestLevel final : public Game::ILevel {
 public:
  explicit TestLevel(Engine::GameObject& root) : root(root) {}
  Engine::Transform& Root() const override { return root->GetTransform(); }
  const std::vector<Engine::Handle<Game::WorkCells::BaseWorkCell>>& Cells() const override { return cells; }
  void Add(Game::WorkCells::BaseWorkCell& cell) { cells.emplace_back(cell); }

 private:
  Engine::Handle<Engine::GameObject> root;
  std::vector<Engine::Handle<Game::WorkCells::BaseWorkCell>> cells;
};

class CellLevel {
 public:
  static constexpr float FRAME = 0.25f;  // exact in binary: worker-seconds add up without rounding

  static constexpr glm::vec2 CELL_SIZE{4.0f, 2.0f};  // the size the fixture's cells are laid out for

  explicit CellLevel(int columns = 3);
  ~CellLevel();

  // A copy of the fixture's "storehouse" (or "working_cell") with `set` applied, a YAML map as
  // an instance's `set:` ("{WorkingCell.priceBuildMine: 250}"), at the cell of `index`.
  Game::WorkCells::StorehouseCell::StorehouseCell& AddStorehouse(glm::ivec2 index, const std::string& set = "{}");
  Game::WorkCells::WorkingCell& AddWorkingCell(glm::ivec2 index, const std::string& set = "{}");
  // A copy of `prototype` (a working cell loaded once, for many copies) named "Cell_X_Y".
  Game::WorkCells::WorkingCell& AddWorkingCell(glm::ivec2 index, const Engine::GameObject& prototype);
  // Builds the map over the cells added so far, binds it and the gold storage, injects the level.
  void Compose();
  Game::Workers::Worker& AddWorker();
  // A world camera at (0, 0, -10) looking along +Z, handed out by a camera distributor bound in
  // the container (workers' draggers need it). Call before Compose.
  Engine::Camera& AddWorldCamera();

  void RunFrames(int count, float seconds = FRAME);
  // Runs whole frames of `frame` seconds until `seconds` of game time have passed.
  void RunSeconds(float seconds, float frame = FRAME);

  // The templates of tests/levels/cells: working_cell, storehouse, worker, manager.
  LevelFixture& Templates() { return templates; }
  Engine::Scene& GetScene() { return *scene; }
  Game::Maps::Map& GetMap() { return *map; }
  Game::ResourcesSystem::ResourcesStorage& Gold() { return *storage; }
  TestLevel& Level() { return *level; }
  Engine::Container& GetContainer() { return *container; }
  Engine::GameObject& Root() { return *root; }
  glm::vec3 CellPosition(glm::ivec2 index) const { return lookup.ConvertCellIndexToCellWorldPosition(index); }

 private:
  LevelFixture templates{"tests/levels/cells"};
  std::unique_ptr<Engine::World> world;
  Engine::Scene* scene = nullptr;  // the world's
  std::unique_ptr<Engine::Container> container;
  TableCellLookup lookup;
  Engine::GameObject* root = nullptr;
  std::unique_ptr<TestLevel> level;
  std::unique_ptr<Game::Maps::Map> map;
  Game::ResourcesSystem::ResourcesStorage* storage = nullptr;
  int workerCount = 0;
};

// The widget a cell's view is: tests press its buttons and read what it shows. Throws
// std::bad_cast when the cell's view is another class.
UI::Widgets::WorkingCellUi& Widget(const Game::WorkCells::WorkingCell& cell);
UI::Widgets::StoreHouseCellUi& Widget(const Game::WorkCells::StorehouseCell::StorehouseCell& storehouse);
// Buys the mine of `cell`, whose tunnel is ready, as a player with just its price: the price is
// added to `gold`, the cell tapped and its offer pressed.
void BuyMine(Game::WorkCells::WorkingCell& cell, Game::ResourcesSystem::ResourcesStorage& gold);

}  // namespace Orvane::Testing
