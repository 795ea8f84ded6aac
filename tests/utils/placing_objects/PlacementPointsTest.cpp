/*
 * Checks three point-set components: the editor drawing of their points, the sharing of the built
 * point list, and the percent and stretch arithmetic. MakePoints builds a set on an inactive
 * object, a test fills in further settings, and activating the object then wakes the component
 * with them in place. Drawn turns one pass of editor drawing into strings, so a whole drawing is
 * compared with an expected list, order included. Coordinates and radii in those strings are
 * hundredths of a world unit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/DebugDraw.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/Time.h"
#include "utils/placing_objects/HorizontalPlacementPointsWithPercent.h"
#include "utils/placing_objects/StretchPlacementPoints.h"
#include "support/EditorDrawing.h"

namespace Orvane::Utils::PlacingObjects {
namespace {

// A point-set object at `origin` with points at the given world X (Y 0). The component is added
// inactive so its settings are in place when it wakes.
template <class Points>
Points& MakePoints(Engine::Scene& scene, float originX, const std::vector<float>& xs) {
  Engine::GameObject& root = scene.CreateObject("Points");
  root.SetActive(false);
  root.GetTransform().SetPosition({originX, 0.0f, 0.0f});
  std::vector<Engine::Handle<Engine::Transform>> transforms;
  for (float x : xs) {
    Engine::GameObject& point = root.CreateChild("P");
    // This sets the world position after the child is attached, so the root's originX does not
    // shift the point: X 11 stays 11 under a root at 10.
    point.GetTransform().SetPosition({x, 0.0f, 0.0f});
    transforms.emplace_back(point.GetTransform());
  }
  auto& points = root.AddComponent<Points>();
  points.settings.transformsPoints = transforms;
  // The object is still inactive here. A test that needs the component awake calls SetActive(true)
  // after its last setting.
  return points;
}

using Testing::EditorDrawing;

// What one call of the scene's editor drawing records, as "Shape x,y" and label texts.
std::vector<std::string> Drawn(Engine::Scene& scene, Engine::GameObject* selected) {
  Engine::DebugDraw::Clear();
  scene.DrawGizmos(selected);
  std::vector<std::string> drawn;
  for (const Engine::DebugCommand& c : Engine::DebugDraw::Commands()) {
    const auto at = [](glm::vec3 p) {
      // Rounding to whole hundredths turns 3.5 into "350" and keeps small float errors out of the
      // string comparison. Z is dropped, which is why a ray along +Z shows the same start and end.
      return std::to_string(int(std::lround(p.x * 100))) + "," + std::to_string(int(std::lround(p.y * 100)));
    };
    switch (c.shape) {
      case Engine::DebugShape::Sphere:
        drawn.push_back("sphere " + at(c.from) + " r" + std::to_string(int(std::lround(c.radius * 100))));
        break;
      case Engine::DebugShape::Ray: drawn.push_back("ray " + at(c.from) + ">" + at(c.to)); break;
      case Engine::DebugShape::Line: drawn.push_back("line " + at(c.from) + ">" + at(c.to)); break;
      case Engine::DebugShape::Label: drawn.push_back("label " + at(c.from) + " " + c.text); break;
      case Engine::DebugShape::Box: drawn.push_back("box " + at(c.from)); break;
    }
  }
  return drawn;
}

// Points at X 1 and 2 (in hundredths below); each point's ray runs one unit along its +Z.
TEST(PlacementPoints, DrawTheirPointsOnlyWhileSelectedAndFollowAnEditOfTheListAtOnce) {
  EditorDrawing editor;
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  auto& points = MakePoints<PlacementPoints>(scene, 0.0f, {1.0f, 2.0f});
  Engine::GameObject& root = points.GetGameObject();
  root.SetActive(true);
  ASSERT_EQ(points.Points().size(), 2u);
  EXPECT_TRUE(Drawn(scene, nullptr).empty());
  EXPECT_EQ(Drawn(scene, &root),
            (std::vector<std::string>{"sphere 100,0 r10", "ray 100,0>100,0", "sphere 200,0 r10", "ray 200,0>200,0"}));
  // The inspector removes the first entry: the drawing follows though the shared list stays.
  points.settings.transformsPoints.erase(points.settings.transformsPoints.begin());
  EXPECT_EQ(Drawn(scene, &root), (std::vector<std::string>{"sphere 200,0 r10", "ray 200,0>200,0"}));
  EXPECT_EQ(points.Points().size(), 2u);
}

// With the object at X 10 the borders stand at 10 - 1 = 9 and 10 + 3 = 13, so the point at 11 is
// (11 - 9) / (13 - 9) = 0.50 of the way. The highlight offset lifts its label by 0.5, printed as
// 50.
TEST(HorizontalPlacementPointsWithPercent, DrawsEachPointsPercentAndBothBordersFromTheObject) {
  EditorDrawing editor;
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  auto& points = MakePoints<HorizontalPlacementPointsWithPercent>(scene, 10.0f, {11.0f});
  points.borderSettings.leftOffsetBorderX = -1.0f;
  points.borderSettings.rightOffsetBorderX = 3.0f;
  points.borderSettings.percentHighlightOffset = {0.0f, 0.5f, 0.0f};
  points.GetGameObject().SetActive(true);
  EXPECT_EQ(
      Drawn(scene, &points.GetGameObject()),
      (std::vector<std::string>{"sphere 1100,0 r10", "ray 1100,0>1100,0", "label 1100,50 0.50", "line 1000,0>900,0",
                                "sphere 900,0 r15", "line 1000,0>1300,0", "sphere 1300,0 r15"}));
}

TEST(StretchPlacementPoints, DrawsHowFarTheRightmostPointMayBeStretched) {
  EditorDrawing editor;
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  auto& points = MakePoints<StretchPlacementPoints>(scene, 0.0f, {-2.0f, 2.0f});
  points.stretchSettings.maxRightStretch = 1.5f;
  points.GetGameObject().SetActive(true);
  // The right point has percent 1, so a full stretch moves it by 1.5 from 2 to 3.5, while the left
  // point has percent 0 and stays at -2. The line still starts at 2, the unstretched corner.
  points.SetPercentStretch(1.0f);  // offsets move the points, not the drawn stretch line
  EXPECT_EQ(Drawn(scene, &points.GetGameObject()),
            (std::vector<std::string>{"sphere -200,0 r10", "ray -200,0>-200,0", "sphere 350,0 r10", "ray 350,0>350,0",
                                      "line 200,0>350,0", "sphere 350,0 r15"}));
}

TEST(PlacementPoints, BuildsItsPointsOnceAndSharesThem) {
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  auto& points = MakePoints<PlacementPoints>(scene, 0.0f, {1.0f, 2.0f});
  // The object is not activated in this test, so the first call of Points() has to build the list.
  // Later calls must return that same list, or the offset set below would be lost to whoever asks
  // next.
  const PlacePointList& first = points.Points();
  ASSERT_EQ(first.size(), 2u);
  first[1]->SetOffset({0.5f, 0.0f, 0.0f});
  EXPECT_EQ(&points.Points(), &first);
  EXPECT_EQ(points.Points()[1]->Position(), glm::vec3(2.5f, 0.0f, 0.0f));
  EXPECT_EQ(points.Points()[1]->Rotate(), glm::quat(1, 0, 0, 0)) << "rotation ignores the offset";
}

TEST(HorizontalPlacementPointsWithPercent, TellsHowFarAPointLiesBetweenTheBorders) {
  struct Case {
    float x, percent;
  };
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  auto& points = MakePoints<HorizontalPlacementPointsWithPercent>(scene, 10.0f, {9.0f, 13.0f, 8.0f, 11.0f});
  points.borderSettings.leftOffsetBorderX = -1.0f;
  points.borderSettings.rightOffsetBorderX = 3.0f;
  // Percents are not clamped: X 8 lies one unit left of the border at 9, and -1 / 4 gives -0.25.
  const std::vector<Case> cases{{9.0f, 0.0f}, {13.0f, 1.0f}, {8.0f, -0.25f}, {11.0f, 0.5f}};
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_FLOAT_EQ(points.GetPointPercent(*points.Points()[i]), cases[i].percent) << "point at X " << cases[i].x;
}

TEST(StretchPlacementPoints, TakesItsCornersOnceWithTheLaterPointWinningTiesAndStretchesByPercent) {
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  auto& points = MakePoints<StretchPlacementPoints>(scene, 0.0f, {-2.0f, 2.0f, 0.0f, 2.0f, -2.0f});
  points.stretchSettings.maxRightStretch = 2.0f;
  points.GetGameObject().SetActive(true);  // wakes: corners and percents are taken now
  const PlacePointList& list = points.Points();
  EXPECT_FLOAT_EQ(points.RightCornerPosition().x, 2.0f);
  EXPECT_FLOAT_EQ(points.LeftCornerPosition().x, -2.0f);
  // The percent is the distance from the left corner over the sum of the corners' absolute X: (0 +
  // 2) / (2 + 2) = 0.5.
  EXPECT_FLOAT_EQ(points.PointPercent(*list[2]), 0.5f);
  EXPECT_FLOAT_EQ(points.PointPercent(*list[1]), 1.0f);
  points.SetPercentStretch(0.5f);
  // An offset is percent * maxRightStretch * stretch: 0.5 * 2 * 0.5 = 0.5 for the middle point, 1
  // * 2 * 0.5 = 1 for the right one and 0 for the left one.
  EXPECT_EQ(list[2]->Offset(), glm::vec3(0.5f, 0.0f, 0.0f));
  EXPECT_EQ(list[0]->Offset(), glm::vec3(0.0f));
  EXPECT_EQ(list[1]->Offset(), glm::vec3(1.0f, 0.0f, 0.0f));
  points.SetPercentStretch(0.0f);
  for (const auto& point : list) EXPECT_EQ(point->Offset(), glm::vec3(0.0f));
  // Later moves change positions, not percents.
  list[2]->Point().SetPosition({1.0f, 0.0f, 0.0f});
  // Worked out afresh, X 1 would give (1 + 2) / 4 = 0.75, so the 0.5 shows that the percent taken
  // at waking is kept.
  EXPECT_FLOAT_EQ(points.PointPercent(*list[2]), 0.5f);
}

TEST(StretchPlacementPoints, DividesByTheSumOfTheCornersAbsoluteX) {
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  auto& points = MakePoints<StretchPlacementPoints>(scene, 0.0f, {8.0f, 12.0f, 10.0f});
  points.GetGameObject().SetActive(true);
  // With both corners right of zero the divisor is 8 + 12 = 20 and not the width of 4, so even the
  // right corner reaches just (12 - 8) / 20 = 0.2.
  EXPECT_FLOAT_EQ(points.PointPercent(*points.Points()[1]), 0.2f);  // 4 / 20
  EXPECT_FLOAT_EQ(points.PointPercent(*points.Points()[2]), 0.1f);
}

}  // namespace
}  // namespace Orvane::Utils::PlacingObjects
