/*
 * Runs Grid2D's cell queries against a small level loaded from YAML text and checks which shapes,
 * objects and behaviours come back. Each test builds its own GridScene, which fills in the
 * debug-drawing setting, loads the level and adds it to a fresh scene. A query reduces a cell
 * index or world position to the cell's centre and looks there for hit shapes on the layers its
 * mask names. Layer names and debug drawing are shared by the whole process, so their state has to
 * be looked after between tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/DebugDraw.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/level/LevelLoader.h"
#include "engine/physics/Layers.h"
#include "engine/physics/HitShape2D.h"
#include "game/grids/Grid2D.h"
#include "game/grids/GridDrawerUtil.h"

namespace Orvane::Testing {
namespace {

using Game::Grids::Grid2D;
using Game::Grids::GridDrawerUtil;

// A 3 x 4 grid of unit cells at the origin seeing only the Default layer. Cell (0, 0) (centre
// (0, -0.5)) holds A, which carries a marker behaviour; cell (1, 1) (centre (1, 0.5)) holds two
// shapes; cell (-1, 2) (centre (-1, 1.5)) holds a shape on layer 5, outside the mask.
const char* const GRID_SCENE = R"(objects:
  - Grid:
      components:
        Grid2D: {gridSize: [3, 4], cellSize: [1, 1, 1], objectLayerMask: [Default], isDrawDebugRaycast: DEBUG}
  - A: {position: [0, -0.5, 0], components: {HitShape2D: {size: [0.5, 0.5]}, GridDrawerUtil: {}}}
  - B1: {position: [1, 0.5, 0], components: {HitShape2D: {size: [0.9, 0.9]}}}
  - B2: {position: [1.2, 0.5, 0], components: {HitShape2D: {kind: Circle, radius: 0.3}}}
  - Hidden: {layer: 5, position: [-1, 1.5, 0], components: {HitShape2D: {}}}
)";

class GridScene {
 public:
  explicit GridScene(bool drawDebug = false) {
    std::string text = GRID_SCENE;
    text.replace(text.find("DEBUG"), 5, drawDebug ? "true" : "false");
    Engine::LevelSources sources;
    sources.folder = "levels/grid";
    sources.scene = {"levels/grid/scene.yaml", text};
    loaded = Engine::LoadLevel(sources);
    // GoogleTest's fatal assertions can't be used in a constructor, so a level that fails to load
    // ends the test with an exception carrying its first error.
    if (!loaded.Ok()) throw std::runtime_error(loaded.ErrorLines().front());
    loaded.level->AddTo(scene);
  }
  Grid2D& Grid() { return *scene.Find("Grid")->GetComponent<Grid2D>(); }
  Engine::GameObject* Find(const char* path) { return scene.Find(path); }

 private:
  Engine::LevelLoadResult loaded;
  Engine::World world;
  // Bound to the world declared just above; members initialise in declaration order, so world has
  // to come first.
  Engine::Scene& scene = world.GetScene();
};

// With three unit columns, x is rounded for the column and y + 0.5 for the row: (-0.4, -0.1)
// becomes (-0.4, 0.4) and so cell (0, 0).
TEST(Grid2D, FindsTheShapeOnACellByIndexAndByAnyPositionInsideTheCell) {
  GridScene level;
  const Grid2D& grid = level.Grid();
  Engine::HitShape2D* shape = nullptr;
  ASSERT_TRUE(grid.TryGetColliderByIndex({0, 0}, shape));
  EXPECT_EQ(&shape->GetGameObject(), level.Find("A"));
  // (0.4, -0.9) is outside A's small box but inside cell (0, 0): the query runs at the centre.
  shape = nullptr;
  ASSERT_TRUE(grid.TryGetColliderByPosition({0.4f, -0.9f, 7.0f}, shape));
  EXPECT_EQ(&shape->GetGameObject(), level.Find("A"));
  Engine::GameObject* object = nullptr;
  EXPECT_TRUE(grid.TryGetGamaObjectByPosition({-0.4f, -0.1f, 0.0f}, object));
  EXPECT_EQ(object, level.Find("A"));
  GridDrawerUtil* marker = nullptr;
  EXPECT_TRUE(grid.TryGetComponentByIndex({0, 0}, marker));
  EXPECT_EQ(marker, level.Find("A")->GetComponent<GridDrawerUtil>());
  EXPECT_TRUE(grid.TryGetComponentByPosition({0.3f, -0.2f, 0.0f}, marker));

  // Cell (-1, 0) is empty. Both out pointers still hold A's results from above, so the null checks
  // show that a failed query overwrites them.
  EXPECT_FALSE(grid.TryGetColliderByIndex({-1, 0}, shape));
  EXPECT_EQ(shape, nullptr);
  EXPECT_FALSE(grid.TryGetGamaObjectByIndex({-1, 0}, object));
  EXPECT_EQ(object, nullptr);
}

// Both shapes cover the query point (1, 0.5): B1's box is centred on it, and B2's circle, centred
// 0.2 to the right, has radius 0.3.
TEST(Grid2D, ReportsBothShapesOnOneCellAndOnlyTheirBehavioursOfTheAskedClass) {
  GridScene level;
  const Grid2D& grid = level.Grid();
  std::vector<Engine::HitShape2D*> shapes;
  ASSERT_TRUE(grid.TryGetCollidersByIndex({1, 1}, shapes));
  ASSERT_EQ(shapes.size(), 2u);
  std::vector<Engine::GameObject*> objects{&shapes[0]->GetGameObject(), &shapes[1]->GetGameObject()};
  EXPECT_NE(std::find(objects.begin(), objects.end(), level.Find("B1")), objects.end());
  EXPECT_NE(std::find(objects.begin(), objects.end(), level.Find("B2")), objects.end());

  std::vector<GridDrawerUtil*> markers{nullptr};
  // The plural form returns true because the cell has shapes, even though none carries the class;
  // the null entry put in beforehand is cleared. The singular form below has nothing to hand out
  // and returns false.
  EXPECT_TRUE(grid.TryGetComponentsByIndex({1, 1}, markers));
  EXPECT_TRUE(markers.empty());
  GridDrawerUtil* marker = nullptr;
  EXPECT_FALSE(grid.TryGetComponentByIndex({1, 1}, marker));

  // After the query that found two, a cell with one shape reports one.
  ASSERT_TRUE(grid.TryGetCollidersByIndex({0, 0}, shapes));
  EXPECT_EQ(shapes.size(), 1u);
  EXPECT_FALSE(grid.TryGetComponentsByIndex({1, 0}, markers));
}

TEST(Grid2D, DoesNotSeeAShapeOnALayerOutsideItsMask) {
  GridScene level;
  Engine::HitShape2D* shape = nullptr;
  EXPECT_FALSE(level.Grid().TryGetColliderByIndex({-1, 2}, shape));
  EXPECT_EQ(shape, nullptr);
  // The shape is there: the whole mask finds it.
  Engine::HitShape2D* found[2]{};
  EXPECT_EQ(Engine::HitShape2D::OverlapPoint({-1.0f, 1.5f}, 0xFFFFFFFFu, found), 1);
}

// The mask is held as layer names and turned into bits at each query, so a change to the settings
// or to the layer table shows in the very next query on a level already loaded.
TEST(Grid2D, SeesTheLayersItsMaskNamesAsTheyAreNamedAtEachQuery) {
  GridScene level;
  Grid2D& grid = level.Grid();
  Engine::Layers& layers = Engine::Layers::Shared();
  const std::string earlierName(layers.NameOf(5));
  Engine::HitShape2D* shape = nullptr;
  EXPECT_FALSE(grid.TryGetColliderByIndex({-1, 2}, shape));
  // A name no layer has yet adds nothing; once layer 5 takes it, the next query sees layer 5.
  grid.settings.objectLayerMask = {"Default", "GridHidden"};
  EXPECT_FALSE(grid.TryGetColliderByIndex({-1, 2}, shape));
  EXPECT_EQ(grid.ObjectLayerMask(), Engine::Layers::Bit(0));
  layers.Define(5, "GridHidden");
  EXPECT_EQ(grid.ObjectLayerMask(), Engine::Layers::Bit(0) | Engine::Layers::Bit(5));
  EXPECT_TRUE(grid.TryGetColliderByIndex({-1, 2}, shape));
  EXPECT_EQ(&shape->GetGameObject(), level.Find("Hidden"));
  // Leaving the name out of the mask hides the layer again.
  grid.settings.objectLayerMask = {"Default"};
  EXPECT_FALSE(grid.TryGetColliderByIndex({-1, 2}, shape));
  EXPECT_EQ(grid.ObjectLayerMask(), Engine::Layers::Bit(0));
  // The layer table outlives this level, so a name that layer 5 had before goes back for tests
  // that run later in the process.
  if (!earlierName.empty()) layers.Define(5, earlierName);
}

// A circle needs two switches: DebugDraw recording as a whole and the grid's own
// isDrawDebugRaycast. The first block turns on both; the second turns on only DebugDraw and
// expects no commands.
TEST(Grid2D, RecordsARedThreeSecondCircleAtEveryQueryPointWhenDrawingDebugRaycasts) {
  Engine::DebugDraw::SetEnabled(true);
  {
    GridScene level(true);
    Engine::HitShape2D* shape = nullptr;
    EXPECT_FALSE(level.Grid().TryGetColliderByPosition({-0.9f, 0.2f, 0.0f}, shape));  // cell (-1, 1), empty
    const auto commands = Engine::DebugDraw::Commands();
    // The circle is drawn although the query found nothing. Its first line starts 0.1 above the
    // centre, at 0.6 against 0.5, which is the radius.
    ASSERT_EQ(commands.size(), 32u);
    EXPECT_EQ(commands[0].shape, Engine::DebugShape::Line);
    EXPECT_NEAR(commands[0].from.x, -1.0f, 1e-6f);
    EXPECT_NEAR(commands[0].from.y, 0.6f, 1e-6f);  // straight above the centre (-1, 0.5)
    EXPECT_EQ(commands[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_TRUE(commands[0].timed);
    EXPECT_FLOAT_EQ(commands[0].remainingSeconds, 3.0f);
    EXPECT_FALSE(commands[0].depthTest);
  }
  Engine::DebugDraw::SetEnabled(false);
  {
    GridScene level(false);
    Engine::DebugDraw::SetEnabled(true);
    Engine::HitShape2D* shape = nullptr;
    level.Grid().TryGetColliderByIndex({0, 0}, shape);
    EXPECT_TRUE(Engine::DebugDraw::Commands().empty());
    Engine::DebugDraw::SetEnabled(false);
  }
}

}  // namespace
}  // namespace Orvane::Testing
