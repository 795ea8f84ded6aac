/*
 * Checks the editor tool that builds a graph from a list of points, finds the shortest paths
 * through it, walks an object along one and draws the result. The fixture sets up a small L of
 * points with one far away, and gives indexes out of range on purpose. GetShortestPath has to come
 * first: moving has no effect before it, and ClearGraph drops what it built. Drawing is observed
 * through the global DebugDraw command list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/DebugDraw.h"
#include "engine/core/Scene.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/core/Time.h"
#include "navigation/GraphDebugDrawing.h"
#include "game/workers/manager/NavigationGraphDebugger.h"

namespace Orvane::Game::Workers::Manager {
namespace {

using Navigation::GraphDebugDrawing;

class NavigationGraphDebuggerTest : public ::testing::Test {
 protected:
  NavigationGraphDebuggerTest() {
    Engine::GameObject& tool = scene.CreateObject("GraphDebugger");
    unit = &scene.CreateObject("TestUnit");
    debugger = &tool.AddComponent<NavigationGraphDebugger>();
    NavigationGraphDebugger::Settings settings;
    // An L: (0,0) - (1,0) - (1,1), and (5,5) far from all.
    settings.points = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {5.0f, 5.0f}};
    // With cells of 1 by 1 the points of the L join their direct neighbours, while (5,5) has none
    // within reach and stays out of the graph.
    settings.cellSize = {1.0f, 1.0f};
    settings.starPathPointIndex = -3;           // clamped to the first point
    settings.endPathPointIndexes = {2, 1, 99};  // 99 clamped to the last point, which is dropped
    settings.pathIndexToMoveBy = 7;             // clamped to the last path
    settings.objectToMove = unit->GetTransform();
    settings.moveSpeed = 4.0f;
    debugger->settings = settings;
  }
  // Editor mode and debug drawing are global, so both are switched off here, or the drawing test
  // would leave them on for whichever test runs next.
  ~NavigationGraphDebuggerTest() override {
    Engine::Application::SetEditor(false);
    Engine::DebugDraw::SetEnabled(false);
  }

  Engine::World world;

  Engine::Scene& scene = world.GetScene();
  Engine::GameObject* unit = nullptr;
  NavigationGraphDebugger* debugger = nullptr;
};

TEST_F(NavigationGraphDebuggerTest, BuildingKeepsTheShortestPathsFromTheClampedPlaces) {
  debugger->GetShortestPath();
  EXPECT_EQ(debugger->PathStartPoint(), glm::vec2(0.0f, 0.0f));
  // The ends keep the order of the settings, and 99 becomes index 3, the point (5,5). It stays
  // listed as an end although no path leads there, so there are three ends but two paths.
  EXPECT_EQ(debugger->PathEndPoints(), (std::vector<glm::vec2>{{1.0f, 1.0f}, {1.0f, 0.0f}, {5.0f, 5.0f}}));
  ASSERT_TRUE(debugger->ShortestPaths().has_value());
  const auto& paths = *debugger->ShortestPaths();
  ASSERT_EQ(paths.size(), 2u);  // the lone point is no graph node
  EXPECT_EQ(paths[0].PointsCount(), 3);
  // Two steps of length 1, from (0,0) over (1,0) to (1,1).
  EXPECT_FLOAT_EQ(paths[0].Distance(), 2.0f);
  EXPECT_EQ(paths[1].PointsCount(), 2);
}

TEST_F(NavigationGraphDebuggerTest, MovingWalksTheTestObjectAlongTheClampedPath) {
  debugger->MoveUnitByPath();  // nothing built yet
  EXPECT_EQ(debugger->UnitPathIndex(), -1);
  debugger->GetShortestPath();
  debugger->MoveUnitByPath();
  // Index 7 is clamped to 1, the second of the two paths, which runs from (0,0) to (1,0).
  EXPECT_EQ(debugger->UnitPathIndex(), 1);
  // The frames add up to 7.5 seconds, far more than a path of length 1 needs at speed 4, so he has
  // arrived and must also stay there.
  for (int i = 0; i < 30; ++i) scene.RunFrame(0.25f);
  EXPECT_EQ(unit->GetTransform().Position(), glm::vec3(1.0f, 0.0f, 0.0f));
}

TEST_F(NavigationGraphDebuggerTest, ClearingForgetsTheGraphThePathsAndTheFollower) {
  debugger->GetShortestPath();
  debugger->ClearGraph();
  EXPECT_FALSE(debugger->ShortestPaths().has_value());
  EXPECT_EQ(debugger->Graph(), nullptr);
  EXPECT_EQ(debugger->PathFollower(), nullptr);
  EXPECT_EQ(debugger->PathStartPoint(), glm::vec2(0.0f));
  EXPECT_TRUE(debugger->PathEndPoints().empty());
}

TEST_F(NavigationGraphDebuggerTest, DrawingRecordsOnlyInEditorMode) {
  debugger->GetShortestPath();
  // Makes path 1 the walked one; the white line counted below depends on it.
  debugger->MoveUnitByPath();
  Engine::DebugDraw::SetEnabled(true);
  debugger->DrawDebugInfo();
  // Drawing is enabled but editor mode is off, so the empty list shows that the tool itself holds
  // back.
  EXPECT_TRUE(Engine::DebugDraw::Commands().empty());

  Engine::Application::SetEditor(true);
  debugger->DrawDebugInfo();
  const auto commands = Engine::DebugDraw::Commands();
  // The spheres add up to 15: the start and the three ends make the 4 that is counted twice, and
  // (5,5) is among the points and the ends but not among the nodes.
  std::size_t spheres = 0, whiteLines = 0, magentaLines = 0, greenLines = 0;
  for (const auto& c : commands) {
    if (c.shape == Engine::DebugShape::Sphere) ++spheres;
    if (c.shape != Engine::DebugShape::Line) continue;
    if (c.color == GraphDebugDrawing::WHITE) ++whiteLines;
    if (c.color == GraphDebugDrawing::MAGENTA) ++magentaLines;
    if (c.color == GraphDebugDrawing::GREEN) ++greenLines;
  }
  // 4 points, start and 3 ends twice, 3 nodes.
  EXPECT_EQ(spheres, 4u + 4u + 3u + 4u);
  EXPECT_EQ(greenLines, 4u);    // two joins, each both ways
  EXPECT_EQ(whiteLines, 1u);    // the walked path (1,0)
  EXPECT_EQ(magentaLines, 2u);  // the other path, two segments
  EXPECT_EQ(commands.front().color, GraphDebugDrawing::YELLOW);
}

TEST(NavigationGraphDebuggerRegistration, OffersItsThreeEditorButtons) {
  const auto* type = Engine::TypeRegistry::Instance().FindByName("NavigationGraphDebugger");
  ASSERT_NE(type, nullptr);
  std::vector<std::string> labels;
  // The labels are compared as a list, so their order counts as well as their text.
  for (const auto* button : type->AllButtons()) labels.push_back(button->label);
  EXPECT_EQ(labels, (std::vector<std::string>{"Build Shortest Path Graph", "Clear Graph", "Move unit by path"}));
}

}  // namespace
}  // namespace Orvane::Game::Workers::Manager
