/*
 * Builds a Map over a level loaded from YAML and checks its lookups from grid index or world
 * position to work cell and back. Level and Grid2D sit on one object with the cells beneath it,
 * and the Map is made from those two components. The type of the out pointer chooses the class of
 * cell asked for, the base class also matching the storehouse.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/level/LevelLoader.h"
#include "game/Level.h"
#include "game/grids/Grid2D.h"
#include "game/maps/Map.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/storehouse_cell/StorehouseCell.h"

namespace Orvane::Testing {
namespace {

using Game::WorkCells::BaseWorkCell;
using Game::WorkCells::WorkingCell;
using Game::WorkCells::StorehouseCell::StorehouseCell;

// On a 3 x 2 grid of 2 x 2 cells: the storehouse on (0, 1), working cells on (0, 0) and (1, 0),
// each found through its own hit shape. The first working cell stands off the centre of its
// grid cell.
TEST(Map, FindsTheLevelsCellsThroughTheirHitShapesByIndexAndByPosition) {
  Engine::LevelSources sources;
  sources.folder = "levels/map";
  sources.scene = {"levels/map/scene.yaml", R"(objects:
  - Level:
      components:
        Level: {workingCellsRoot: "@Level/Cells", grid2D: "@Level"}
        Grid2D: {gridSize: [3, 2], cellSize: [2, 2, 1], objectLayerMask: [Default]}
      children:
        - Cells:
            children:
              - Left: {position: [0.3, -1.2, 0], components: {WorkingCell: {}, HitShape2D: {size: [2, 2]}}}
              - Store: {position: [0, 1, 0], components: {StorehouseCell: {}, HitShape2D: {size: [2, 2]}}}
              - Right: {position: [2, -1, 0], components: {WorkingCell: {}, HitShape2D: {size: [2, 2]}}}
)"};
  Engine::LevelLoadResult loaded = Engine::LoadLevel(sources);
  ASSERT_TRUE(loaded.Ok()) << loaded.ErrorLines().front();
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  loaded.level->AddTo(scene);
  const auto& level = *scene.Find("Level")->GetComponent<Game::Level>();
  const Game::Maps::Map map(level.Grid(), level);
  auto* left = scene.Find("Level/Cells/Left")->GetComponent<WorkingCell>();
  auto* right = scene.Find("Level/Cells/Right")->GetComponent<WorkingCell>();
  auto* store = scene.Find("Level/Cells/Store")->GetComponent<StorehouseCell>();

  // The storehouse stands between the two working cells under the same root and isn't counted; the
  // list keeps the order of the level text.
  ASSERT_EQ(map.WorkingCells().size(), 2u);
  EXPECT_EQ(&map.WorkingCells()[0].Get(), left);
  EXPECT_EQ(&map.WorkingCells()[1].Get(), right);
  EXPECT_EQ(&map.StorehousCell(), store);
  EXPECT_EQ(map.CellSize(), glm::vec2(2.0f, 2.0f));

  BaseWorkCell* any = nullptr;
  WorkingCell* working = nullptr;
  StorehouseCell* storehouse = nullptr;
  EXPECT_TRUE(map.TryGetCellByIndex({0, 1}, any));
  EXPECT_EQ(any, store);
  EXPECT_FALSE(map.TryGetCellByIndex({0, 1}, working));
  EXPECT_EQ(working, nullptr);
  EXPECT_TRUE(map.TryGetCellByIndex({0, 1}, storehouse));
  EXPECT_FALSE(map.TryGetCellByIndex({1, 0}, storehouse));
  EXPECT_TRUE(map.TryGetCellByIndex({1, 0}, working));
  EXPECT_EQ(working, right);
  // The pointer still holds the storehouse from the first lookup, so null shows that the failure
  // reset it.
  EXPECT_FALSE(map.TryGetCellByIndex({-1, 0}, any));
  EXPECT_EQ(any, nullptr);

  // -0.9 / 2 = -0.45 rounds to column 0, and -1.9 / 2 + 0.5 = -0.45 to row 0. The point lies
  // outside Left's box, whose left edge is at 0.3 - 1 = -0.7; the hit comes from searching at the
  // cell's centre (0, -1).
  EXPECT_TRUE(map.TryGetCellByWorldPosition({-0.9f, -1.9f, 4.0f}, working));  // a corner of cell (0, 0)
  EXPECT_EQ(working, left);
  EXPECT_TRUE(map.TryGetCellByWorldPosition({0.5f, 1.8f, 0.0f}, any));
  EXPECT_EQ(any, store);
  EXPECT_FALSE(map.TryGetCellByWorldPosition({0.5f, 1.8f, 0.0f}, working));

  // Left stands at (0.3, -1.2), which rounds to index (0, 0). The world position returned is the
  // centre of that grid cell, not the object's own position.
  EXPECT_EQ(map.GetIndexesByCell(*left), glm::ivec2(0, 0));
  EXPECT_EQ(map.GetWorldPositionByCell(*left), glm::vec3(0.0f, -1.0f, 0.0f));
  EXPECT_EQ(map.GetIndexesByCell(*store), glm::ivec2(0, 1));
}

}  // namespace
}  // namespace Orvane::Testing
