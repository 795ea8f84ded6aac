/*
 * Pins down how a map from 2D points to integer places must behave: TryAdd refuses a point it
 * already holds and keeps the first place, TryGet writes the place or -1, and Remove needs both
 * the point and its place. A map built without an argument compares points exactly, while one
 * built with a tolerance treats points that close on both axes as the same. Each test fills its
 * own map, so the order of the tests does not matter, but within a test the later look-ups depend
 * on the earlier adds.
 */
#include "navigation/PointIndexMap.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Orvane::Navigation {
namespace {

TEST(PointIndexMap, KeepsTheFirstPlaceOfEachPointByExactEquality) {
  PointIndexMap map;
  EXPECT_TRUE(map.TryAdd({1.5f, -3.0f}, 0));
  // One float step from -3 towards zero is the smallest possible difference, and it must still
  // make a new point here.
  EXPECT_TRUE(map.TryAdd({1.5f, std::nextafter(-3.0f, 0.0f)}, 1));
  EXPECT_FALSE(map.TryAdd({1.5f, -3.0f}, 2));
  // The second add runs only if the first succeeds, and is then refused because -0 equals 0. A
  // failed first add would also pass this line; the look-up for place 3 below catches that.
  EXPECT_FALSE(map.TryAdd({-0.0f, 0.0f}, 3) && map.TryAdd({0.0f, -0.0f}, 4));
  int place = 9;
  EXPECT_TRUE(map.TryGet({1.5f, -3.0f}, place));
  EXPECT_EQ(place, 0);
  EXPECT_TRUE(map.TryGet({0.0f, 0.0f}, place));
  EXPECT_EQ(place, 3);
  EXPECT_FALSE(map.TryGet({1.5f, 3.0f}, place));
  // A miss overwrites the place with -1 rather than leaving the 0 of an earlier hit.
  EXPECT_EQ(place, -1);
  EXPECT_EQ(map.Count(), 3u);
}

TEST(PointIndexMap, NeverFindsANotANumberPoint) {
  PointIndexMap map;
  const glm::vec2 notANumber{std::nanf(""), 1.0f};
  EXPECT_TRUE(map.TryAdd(notANumber, 0));
  // NaN is unequal even to itself, so the second add is no duplicate and neither entry can be
  // found again.
  EXPECT_TRUE(map.TryAdd(notANumber, 1));
  int place = 0;
  EXPECT_FALSE(map.TryGet(notANumber, place));
}

TEST(PointIndexMap, WithAToleranceFindsTheNearestPointInReachOnBothAxes) {
  PointIndexMap map(0.05f);
  EXPECT_TRUE(map.TryAdd({-1.2f, -4.05f}, 0));
  EXPECT_TRUE(map.TryAdd({-1.2f, -3.95f}, 1));  // 0.1 apart: two points
  // Only 0.04 from place 0 on each axis, so it is a duplicate; the next point is 0.06 away in x
  // and is therefore new.
  EXPECT_FALSE(map.TryAdd({-1.16f, -4.09f}, 2));
  EXPECT_TRUE(map.TryAdd({-1.26f, -4.05f}, 3));
  EXPECT_EQ(map.Count(), 3u);
  struct Lookup {
    glm::vec2 point;
    int place;
  };
  // The middle cases lie between two points: y -4.01 is 0.04 from place 0 and 0.06 from place 1,
  // while y -3.99 is the reverse. The last two miss by being 0.06 away on a single axis.
  for (const Lookup& lookup : {Lookup{{-1.2f, std::nextafter(-4.05f, 0.0f)}, 0}, Lookup{{-1.2f, -4.049999f}, 0},
                               Lookup{{-1.2f, -4.01f}, 0}, Lookup{{-1.2f, -3.99f}, 1}, Lookup{{-1.25f, -4.04f}, 3},
                               Lookup{{-1.2f, -4.11f}, -1}, Lookup{{-1.14f, -4.05f}, -1}}) {
    int place = 9;
    EXPECT_EQ(map.TryGet(lookup.point, place), lookup.place >= 0) << lookup.point.x << ", " << lookup.point.y;
    EXPECT_EQ(place, lookup.place) << lookup.point.x << ", " << lookup.point.y;
  }
}

TEST(PointIndexMap, WithAToleranceFindsPointsFarFromTheOriginAndNeverANotANumber) {
  PointIndexMap map(0.05f);
  // Close to the largest float, about 3.4e38: dividing it by the tolerance overflows a float, and
  // it fits no 64-bit integer.
  const float huge = 3e38f;
  EXPECT_TRUE(map.TryAdd({huge, -huge}, 0));
  EXPECT_TRUE(map.TryAdd({huge, huge}, 1));
  EXPECT_TRUE(map.TryAdd({1e9f, 0.0f}, 2));
  int place = -1;
  EXPECT_TRUE(map.TryGet({huge, -huge}, place));
  EXPECT_EQ(place, 0);
  EXPECT_TRUE(map.TryGet({huge, huge}, place));
  EXPECT_EQ(place, 1);
  // Neighbouring floats near 1e9 are 64 apart, so only y can test the tolerance here.
  EXPECT_TRUE(map.TryGet({1e9f, 0.04f}, place));
  EXPECT_EQ(place, 2);
  EXPECT_FALSE(map.TryGet({std::nanf(""), 0.0f}, place));
}

TEST(PointIndexMap, GrowsPastItsReservedRoomAndEmptiesOnClear) {
  PointIndexMap map;
  map.Reserve(4);
  // Forty points to a row make every point distinct, so each add must succeed: i = 41 gives (1,
  // 1).
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(map.TryAdd({static_cast<float>(i % 40), static_cast<float>(i / 40)}, i));
  int place = -1;
  for (int i = 0; i < 1000; ++i) {
    ASSERT_TRUE(map.TryGet({static_cast<float>(i % 40), static_cast<float>(i / 40)}, place));
    ASSERT_EQ(place, i);
  }
  map.Clear();
  EXPECT_EQ(map.Count(), 0u);
  EXPECT_FALSE(map.TryGet({0.0f, 0.0f}, place));
}

TEST(PointIndexMap, RemovingAnEntryKeepsEveryOtherEntryOfItsProbingRunFound) {
  // With the tolerance, four points of one bucket share a run of slots; the grid's 300 points
  // crowd the table so that runs meet and wrap around its end. Each removal is followed by a
  // look-up of every point.
  PointIndexMap map(0.05f);
  std::vector<glm::vec2> points{{0.0f, 0.0f}, {0.09f, 0.0f}, {0.0f, 0.09f}, {0.09f, 0.09f}};
  // Starting at x = 2 with a spacing of 1 keeps the grid out of the tolerance of the first four
  // points and of each other.
  for (int i = 0; i < 300; ++i) points.push_back({static_cast<float>(i % 20) + 2.0f, static_cast<float>(i / 20)});
  for (int i = 0; i < static_cast<int>(points.size()); ++i)
    ASSERT_TRUE(map.TryAdd(points[static_cast<std::size_t>(i)], i));
  std::vector<bool> removed(points.size(), false);
  for (int victim = 0; victim < static_cast<int>(points.size()); victim += 3) {
    const glm::vec2 point = points[static_cast<std::size_t>(victim)];
    // A wrong place must leave the entry alone, which the successful removal on the next line
    // proves.
    EXPECT_FALSE(map.Remove(point, victim + 1)) << "the point under another place";
    ASSERT_TRUE(map.Remove(point, victim));
    EXPECT_FALSE(map.Remove(point, victim)) << "removed already";
    removed[static_cast<std::size_t>(victim)] = true;
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
      int place = -1;
      EXPECT_EQ(map.TryGet(points[static_cast<std::size_t>(i)], place), !removed[static_cast<std::size_t>(i)])
          << "point " << i << " after removing " << victim;
      if (!removed[static_cast<std::size_t>(i)]) {
        EXPECT_EQ(place, i);
      }
    }
  }
  // Every third point from 0 is gone, rounded up: of 304 points, 102 are removed and 202 remain.
  EXPECT_EQ(map.Count(), points.size() - (points.size() + 2) / 3);
}

}  // namespace
}  // namespace Orvane::Navigation
