/*
 * Checks what the grid helpers draw and log for someone working in the editor. A test creates an
 * EditorDrawing and then an EditorScene, which loads a scene text and runs one frame. DrawGizmos,
 * given the selected object or null for no selection, then fills DebugDraw's command list, which
 * the test reads back. One test leaves EditorDrawing out and expects nothing to be drawn.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/render/DebugDraw.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/Time.h"
#include "engine/level/LevelLoader.h"
#include "game/grids/DebugGridComponent.h"
#include "game/grids/Grid2D.h"
#include "game/grids/GridDrawerUtil.h"
#include "support/LogCapture.h"
#include "support/EditorDrawing.h"

namespace Orvane::Testing {
namespace {

using Game::Grids::DebugGridComponent;
using Game::Grids::GridDrawerUtil;

class EditorScene {
 public:
  explicit EditorScene(const std::string& text) {
    Engine::LevelSources sources;
    sources.folder = "levels/editor";
    sources.scene = {"levels/editor/scene.yaml", text};
    loaded = Engine::LoadLevel(sources);
    if (!loaded.Ok()) throw std::runtime_error(loaded.ErrorLines().front());
    loaded.level->AddTo(scene);
    scene.RunFrame(1.0f / 60.0f);  // behaviours join the scene's walks in their first frame
    // The command list is shared by the whole process, so what loading and the first frame drew is
    // dropped before a test counts its own commands.
    Engine::DebugDraw::Clear();
  }
  Engine::World world;
  Engine::Scene& scene = world.GetScene();

 private:
  Engine::LevelLoadResult loaded;
};

// Keeps the recorded order, so comparing the result with CreateGrid's cells also checks the order
// of drawing.
std::vector<glm::vec3> Centres(Engine::DebugShape shape) {
  std::vector<glm::vec3> centres;
  for (const Engine::DebugCommand& command : Engine::DebugDraw::Commands())
    if (command.shape == shape) centres.push_back(command.from);
  return centres;
}

// Three columns centre on the pivot at x = -1, 0 and 1, and two rows rise from it at y = 0.5 and
// 1.5. Row 0 thus lies above the pivot, whereas Grid2D puts the centre of its row 0 half a cell
// below the origin.
TEST(GridDrawerUtil, DrawsOneWireBoxPerCellColumnByColumnFromThePivotUpwardWhileSelected) {
  EditorDrawing editor;
  EditorScene level(R"(objects:
  - Drawer: {components: {GridDrawerUtil: {gridSize: [3, 2], cellSize: [1, 1, 1]}}}
)");
  const std::vector<glm::vec3> expected{{-1, 0.5f, -0.5f}, {-1, 1.5f, -0.5f}, {0, 0.5f, -0.5f},
                                        {0, 1.5f, -0.5f},  {1, 0.5f, -0.5f},  {1, 1.5f, -0.5f}};
  EXPECT_EQ(level.scene.Find("Drawer")->GetComponent<GridDrawerUtil>()->CreateGrid(glm::vec3(0.0f)), expected);
  level.scene.DrawGizmos(nullptr);
  EXPECT_TRUE(Engine::DebugDraw::Commands().empty()) << "drawn while nothing is selected";
  level.scene.DrawGizmos(level.scene.Find("Drawer"));
  EXPECT_EQ(Centres(Engine::DebugShape::Box), expected);
  for (const Engine::DebugCommand& command : Engine::DebugDraw::Commands()) {
    EXPECT_FALSE(command.solid);
    EXPECT_EQ(command.size, glm::vec3(1.0f));
    EXPECT_EQ(command.color, glm::vec4(1, 0, 0, 1));
  }
}

TEST(GridDrawerUtil, DrawsNothingOutsideTheEditor) {
  EditorScene level(R"(objects:
  - Drawer: {components: {GridDrawerUtil: {isShowZeroIndex: true}}}
)");
  // Recording is switched on by hand, so that the empty list speaks for the drawer itself and not
  // for DebugDraw being off.
  Engine::DebugDraw::SetEnabled(true);
  level.scene.DrawGizmos(level.scene.Find("Drawer"));
  EXPECT_TRUE(Engine::DebugDraw::Commands().empty());
  Engine::DebugDraw::SetEnabled(false);
}

// A 3 x 2 grid of unit cells at the origin; Stone stands on cell (1, 1).
const char* const HIGHLIGHT_SCENE = R"(objects:
  - Grid: {components: {Grid2D: {gridSize: [3, 2], objectLayerMask: [Default]}}}
  - Stone: {position: [1, 0.5, 0], components: {HitShape2D: {}}}
  - Marker: {position: [-0.8, 0.9, 0]}
  - Debug:
      components:
        DebugGridComponent: {grid: "@Grid", CHOICE}
)";

// Returning the temporary directly builds it in the caller's variable. The scene member is a
// reference into the object's own world, so a copied or moved EditorScene would refer to the wrong
// one.
EditorScene HighlightScene(const std::string& choice) {
  std::string text = HIGHLIGHT_SCENE;
  text.replace(text.find("CHOICE"), 6, choice);
  return EditorScene(text);
}

// Marker at (-0.8, 0.9) lies in cell (-1, 1): -0.8 rounds to -1 and 0.9 + 0.5 = 1.4 to 1. The
// second case sets both flags and expects that cell, so position wins; the third sets neither and
// expects (0, 0), although an index is given.
TEST(DebugGridComponent, HighlightsTheCellByPositionOverIndexAndCellZeroWhenNeitherIsChosen) {
  EditorDrawing editor;
  const struct {
    const char* choice;
    glm::ivec2 index;
  } cases[] = {
      {"isByIndex: true, index: [1, 1]", {1, 1}},
      {"isByIndex: true, index: [1, 1], isByPosition: true, currentPos: \"@Marker\"", {-1, 1}},
      {"isByIndex: false, index: [1, 1], isByPosition: false", {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice);
    EditorScene level = HighlightScene(c.choice);
    const auto* debug = level.scene.Find("Debug")->GetComponent<DebugGridComponent>();
    Engine::DebugDraw::Clear();
    // Nothing is selected, yet one box is expected: unlike GridDrawerUtil, this component draws
    // without a selection.
    level.scene.DrawGizmos(nullptr);
    EXPECT_EQ(debug->IndexReadOnly(), c.index);
    const auto& commands = Engine::DebugDraw::Commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_TRUE(commands[0].solid);
    EXPECT_EQ(
        commands[0].from,
        level.scene.Find("Grid")->GetComponent<Game::Grids::Grid2D>()->ConvertCellIndexToCellWorldPosition(c.index));
    EXPECT_EQ(commands[0].size, glm::vec3(1, 1, 0));
    EXPECT_EQ(commands[0].color, glm::vec4(1, 235.0f / 255.0f, 4.0f / 255.0f, 1));
  }
}

// The scene texts give an index but neither flag, and the warning still names that index, so going
// by index is the default.
TEST(DebugGridComponent, WarnsOnceNamingTheIndexOfAnEmptyCellAndStaysQuietOnAnOccupiedOne) {
  EditorDrawing editor;
  {
    EditorScene level = HighlightScene("index: [0, 1]");
    auto* debug = level.scene.Find("Debug")->GetComponent<DebugGridComponent>();
    level.scene.DrawGizmos(nullptr);
    LogCapture log;
    debug->HighLightObjectByIndex();
    const auto warnings = log.Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    // The time stamp differs from run to run, so only its form is checked; regex_match still has
    // to cover the whole message.
    EXPECT_TRUE(std::regex_match(
        warnings[0],
        std::regex(R"(<color=red>DebugMapComponent:</color>\d\d:\d\d:\d{5} object in index \(0, 1\) not found)")))
        << warnings[0];
  }
  {
    EditorScene level = HighlightScene("index: [1, 1]");
    auto* debug = level.scene.Find("Debug")->GetComponent<DebugGridComponent>();
    level.scene.DrawGizmos(nullptr);
    LogCapture log;
    debug->HighLightObjectByIndex();
    EXPECT_TRUE(log.Lines().empty());
  }
}

}  // namespace
}  // namespace Orvane::Testing
