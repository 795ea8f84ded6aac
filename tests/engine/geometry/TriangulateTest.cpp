// Cutting outlines into triangles: n - 2 of them, covering the outline once, each turning the
// outline's way, for convex and concave outlines of either winding.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/geometry/Triangulate.h"

namespace Orvane::Engine {
namespace {

// Half the cross product of the two edges leaving a. The sign gives the turning direction: (0, 0),
// (1, 0), (0, 1) yields +0.5, and swapping two corners yields -0.5.
float SignedArea(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return 0.5f * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

// Sums a signed term for each edge, with the modulo closing the last corner to the first. The unit
// square gives 0 + 0.5 + 0.5 + 0 = 1, and the reversed outline gives -1.
float SignedArea(const std::vector<glm::vec2>& outline) {
  float area = 0.0f;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    area += 0.5f * (a.x * b.y - b.x * a.y);
  }
  return area;
}

// Corners alternate between radius 4 and 3 at rising angles. The count should be even, or two
// outer corners meet where the outline closes. At the sizes used here the inner corners are
// reflex.
std::vector<glm::vec2> Star(int points) {
  std::vector<glm::vec2> star;
  for (int i = 0; i < points; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(points);
    star.push_back((i % 2 ? 3.0f : 4.0f) * glm::vec2(std::cos(angle), std::sin(angle)));
  }
  return star;
}

// Teeth along the bottom: every tooth's tip is a reflex corner's neighbour.
std::vector<glm::vec2> Comb(int teeth) {
  // Starts with the straight bottom edge, then walks back from right to left between tips at
  // height 3 and notches at height 1. That makes 2n + 3 corners: 83 for 40 teeth, hence 81
  // triangles.
  std::vector<glm::vec2> comb{{0.0f, 0.0f}, {static_cast<float>(teeth), 0.0f}};
  for (int i = teeth; i > 0; --i) {
    comb.emplace_back(static_cast<float>(i), 3.0f);
    comb.emplace_back(i - 0.5f, 1.0f);
  }
  comb.emplace_back(0.0f, 3.0f);
  return comb;
}

std::vector<glm::vec2> Reversed(std::vector<glm::vec2> outline) { return {outline.rbegin(), outline.rend()}; }

TEST(Triangulate, AnOutlineIsCutIntoNMinusTwoTrianglesThatCoverItOnceAndTurnItsWay) {
  const std::vector<glm::vec2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const std::vector<glm::vec2> l{{0, 0}, {2, 0}, {2, 0.8f}, {0.8f, 0.8f}, {0.8f, 2}, {0, 2}};
  // The corner (1, 0) lies on the line between its neighbours, so a triangle without area can be
  // part of a correct result.
  const std::vector<glm::vec2> collinear{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}};
  struct Case {
    std::string name;
    std::vector<glm::vec2> outline;
  };
  const std::vector<Case> cases{
      {"square", square},
      {"L", l},
      {"L, clockwise", Reversed(l)},
      {"collinear corners", collinear},
      {"star of 64", Star(64)},
      {"star of 1024", Star(1024)},
      {"star of 1024, clockwise", Reversed(Star(1024))},
      {"comb of 40 teeth", Comb(40)},
  };
  // Both vectors are reused for all cases, so the size check also shows that results of an earlier
  // outline do not remain.
  std::vector<int> triangles, scratch;
  for (const Case& each : cases) {
    TriangulatePolygon(each.outline, triangles, scratch);
    const int n = static_cast<int>(each.outline.size());
    ASSERT_EQ(triangles.size(), 3u * static_cast<std::size_t>(n - 2)) << each.name;
    const float area = SignedArea(each.outline);
    float covered = 0.0f;
    for (std::size_t t = 0; t < triangles.size(); t += 3) {
      for (std::size_t k = 0; k < 3; ++k) ASSERT_TRUE(triangles[t + k] >= 0 && triangles[t + k] < n) << each.name;
      // The product is at least zero when triangle and outline turn the same way, whichever way
      // that is; zero admits triangles without area.
      const float part =
          SignedArea(each.outline[triangles[t]], each.outline[triangles[t + 1]], each.outline[triangles[t + 2]]);
      EXPECT_GE(part * area, 0.0f) << each.name << ": triangle " << t / 3 << " turns against the outline";
      covered += part;
    }
    // The tolerance is a thousandth of the outline's area, since rounding errors add up over as
    // many as 1022 triangles.
    EXPECT_NEAR(covered, area, 1e-3f * std::abs(area)) << each.name;
  }
}

TEST(Triangulate, AnOutlineThatTouchesItselfStillEndsWithNMinusTwoTriangles) {
  // A figure eight drawn through one corner twice, and a needle with repeated points.
  const std::vector<std::vector<glm::vec2>> outlines{
      {{0, 0}, {2, 2}, {4, 0}, {4, 4}, {2, 2}, {0, 4}},
      {{0, 0}, {1, 0}, {1, 0}, {1, 0}, {0, 0}, {0, 1}},
  };
  std::vector<int> triangles, scratch;
  for (const auto& outline : outlines) {
    TriangulatePolygon(outline, triangles, scratch);
    // Only the count is checked, because an outline that touches itself has no clear inside to
    // cover. Six corners must give four triangles, so twelve indices.
    EXPECT_EQ(triangles.size(), 3u * (outline.size() - 2));
  }
}

}  // namespace
}  // namespace Orvane::Engine
