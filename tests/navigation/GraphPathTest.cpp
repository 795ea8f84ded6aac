/*
 * Checks a path as a list of points with a distance supplied by the caller. Adding and removing a
 * point store the distance passed in and do not work it out from the points, and a bad index
 * throws before anything changes. Paths compare by that distance alone, which is why the ordering
 * test can use paths without points.
 */
#include "navigation/GraphPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace Orvane::Navigation {
namespace {

std::vector<glm::vec2> PointsOf(const GraphPath& path) { return {path.Points().begin(), path.Points().end()}; }

TEST(GraphPath, StartsEmptyWithTheGreatestFiniteDistance) {
  const GraphPath path;
  EXPECT_EQ(path.PointsCount(), 0);
  EXPECT_EQ(path.Distance(), 3.4028235e38f);
  EXPECT_EQ(path.Distance(), std::numeric_limits<float>::max());
}

TEST(GraphPath, AddsRemovesAndCopiesPointsSettingTheGivenDistance) {
  std::vector<glm::vec2> points{{0, 0}, {1, 0}};
  GraphPath path(points, 1.0f);
  points[0] = {9, 9};  // the path keeps its own copy
  path.AddPoint({1, -1}, 2.0f);
  EXPECT_EQ(PointsOf(path), (std::vector<glm::vec2>{{0, 0}, {1, 0}, {1, -1}}));
  EXPECT_EQ(path.Distance(), 2.0f);

  // The remaining points are about 1.41 apart, yet 1.5 is kept as given.
  path.RemovePoint(1, 1.5f);
  EXPECT_EQ(PointsOf(path), (std::vector<glm::vec2>{{0, 0}, {1, -1}}));
  EXPECT_EQ(path.Distance(), 1.5f);
  EXPECT_EQ(path.GetPoint(1), glm::vec2(1, -1));

  GraphPath copy;
  copy.AddPoint({7, 7}, 0.0f);
  // Replaces what copy held, so (7, 7) is gone, and later additions to path do not reach it.
  copy.FromPath(path);
  path.AddPoint({3, 3}, 4.0f);
  EXPECT_EQ(PointsOf(copy), (std::vector<glm::vec2>{{0, 0}, {1, -1}}));
  EXPECT_EQ(copy.Distance(), 1.5f);
}

TEST(GraphPath, ReadingOrRemovingAMissingPointThrowsOutOfRangeAndChangesNothing) {
  GraphPath path;
  path.AddPoint({1, 2}, 0.0f);
  try {
    (void)path.GetPoint(1);
    FAIL() << "expected an out-of-range error";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "GraphPath cannot read point 1: expected 0 <= index < 1 (its point count)");
  }
  EXPECT_THROW((void)GraphPath().GetPoint(0), std::out_of_range);
  // The index is checked first, so the distance 5 is not stored either.
  EXPECT_THROW(path.RemovePoint(-1, 5.0f), std::out_of_range);
  EXPECT_EQ(path.PointsCount(), 1);
  EXPECT_EQ(path.Distance(), 0.0f);
}

TEST(GraphPath, OrdersByDistanceWithNoPathFirst) {
  const auto withDistance = [](float distance) { return GraphPath(std::vector<glm::vec2>{}, distance); };
  const GraphPath shortPath = withDistance(1.0f);
  const GraphPath longPath = withDistance(2.5f);
  const GraphPath sameLength = withDistance(1.0f);
  // A NaN is neither less nor greater under the plain operators, so it needs a fixed place: below
  // the numbers.
  const GraphPath notANumber = withDistance(std::nanf(""));

  EXPECT_EQ(shortPath.CompareTo(&shortPath), 0);
  EXPECT_EQ(shortPath.CompareTo(nullptr), 1);
  EXPECT_LT(shortPath.CompareTo(&longPath), 0);
  EXPECT_GT(longPath.CompareTo(&shortPath), 0);
  EXPECT_EQ(shortPath.CompareTo(&sameLength), 0);
  EXPECT_LT(notANumber.CompareTo(&shortPath), 0);
  EXPECT_GT(shortPath.CompareTo(&notANumber), 0);
  EXPECT_TRUE(shortPath < longPath);
  EXPECT_FALSE(longPath < shortPath);
}

}  // namespace
}  // namespace Orvane::Navigation
