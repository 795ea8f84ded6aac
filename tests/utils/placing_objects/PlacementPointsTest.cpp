#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/Time.h"
#include "utils/placing_objects/HorizontalPlacementPointsWithPercent.h"
#include "utils/placing_objects/StretchPlacementPoints.h"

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
    point.GetTransform().SetPosition({x, 0.0f, 0.0f});
    transforms.emplace_back(point.GetTransform());
  }
  auto& points = root.AddComponent<Points>();
  points.settings.transformsPoints = transforms;
  return points;
}

TEST(PlacementPoints, BuildsItsPointsOnceAndSharesThem) {
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  auto& points = MakePoints<PlacementPoints>(scene, 0.0f, {1.0f, 2.0f});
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
  EXPECT_FLOAT_EQ(points.PointPercent(*list[2]), 0.5f);
  EXPECT_FLOAT_EQ(points.PointPercent(*list[1]), 1.0f);
  points.SetPercentStretch(0.5f);
  EXPECT_EQ(list[2]->Offset(), glm::vec3(0.5f, 0.0f, 0.0f));
  EXPECT_EQ(list[0]->Offset(), glm::vec3(0.0f));
  EXPECT_EQ(list[1]->Offset(), glm::vec3(1.0f, 0.0f, 0.0f));
  points.SetPercentStretch(0.0f);
  for (const auto& point : list) EXPECT_EQ(point->Offset(), glm::vec3(0.0f));
  // Later moves change positions, not percents.
  list[2]->Point().SetPosition({1.0f, 0.0f, 0.0f});
  EXPECT_FLOAT_EQ(points.PointPercent(*list[2]), 0.5f);
}

TEST(StretchPlacementPoints, DividesByTheSumOfTheCornersAbsoluteX) {
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  auto& points = MakePoints<StretchPlacementPoints>(scene, 0.0f, {8.0f, 12.0f, 10.0f});
  points.GetGameObject().SetActive(true);
  EXPECT_FLOAT_EQ(points.PointPercent(*points.Points()[1]), 0.2f);  // 4 / 20
  EXPECT_FLOAT_EQ(points.PointPercent(*points.Points()[2]), 0.1f);
}

}  // namespace
}  // namespace Orvane::Utils::PlacingObjects
