/*
 * Draws circles as chains of debug lines and inspects the commands recorded for them. Recording is
 * a process-wide switch, so the fixture turns it on before each test and off afterwards.
 * ExpectChain compares the geometry; the tests check colour, depth, lifetime and the cases that
 * draw nothing.
 */
#include "utils/DebugDraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/DebugDraw.h"

namespace Orvane::Utils {
namespace {

using Engine::DebugCommand;

const glm::vec4 RED{1, 0, 0, 1};

class DrawCircle2D : public ::testing::Test {
 protected:
  void SetUp() override { Engine::DebugDraw::SetEnabled(true); }
  void TearDown() override { Engine::DebugDraw::SetEnabled(false); }

  // The recorded lines' ends relative to `center`.
  static void ExpectChain(glm::vec2 center, const std::vector<glm::vec2>& points) {
    const auto commands = Engine::DebugDraw::Commands();
    // A chain of n lines has n + 1 points, and a closed one repeats its first point at the end.
    // The assertion also ends the helper before the loop could read past the commands.
    ASSERT_EQ(commands.size(), points.size() - 1);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      const DebugCommand& line = commands[i];
      // The points come from float trigonometry, hence the tolerance; z is compared exactly
      // because the circle stays in the plane z = 0.
      EXPECT_NEAR(line.from.x - center.x, points[i].x, 1e-5f) << "line " << i;
      EXPECT_NEAR(line.from.y - center.y, points[i].y, 1e-5f) << "line " << i;
      EXPECT_NEAR(line.to.x - center.x, points[i + 1].x, 1e-5f) << "line " << i;
      EXPECT_NEAR(line.to.y - center.y, points[i + 1].y, 1e-5f) << "line " << i;
      EXPECT_EQ(line.from.z, 0.0f);
      EXPECT_EQ(line.to.z, 0.0f);
    }
  }
};

TEST_F(DrawCircle2D, FourSidesRunClockwiseFromTheTopAsTimedLines) {
  // A centre away from the origin shows that the offset is applied: the first line runs from (3,
  // 0) to (5, -2).
  const glm::vec2 center{3.0f, -2.0f};
  const float r = 2.0f;
  DebugDraw::DrawCircle2D(center, r, 4, RED, 3.0f, false);
  ExpectChain(center, {{0, r}, {r, 0}, {0, -r}, {-r, 0}, {0, r}});
  for (const DebugCommand& line : Engine::DebugDraw::Commands()) {
    EXPECT_EQ(line.shape, Engine::DebugShape::Line);
    EXPECT_TRUE(line.timed);
    EXPECT_EQ(line.remainingSeconds, 3.0f);
    EXPECT_FALSE(line.depthTest);
    EXPECT_EQ(line.color, RED);
  }
}

TEST_F(DrawCircle2D, ThreeSidesAre120DegreesApartStartingAtTheTop) {
  const float r = 1.0f;
  // The sine of 120 degrees, about 0.866; the cosine gives the -0.5 of the two lower corners.
  const float s = std::sqrt(3.0f) / 2.0f;
  DebugDraw::DrawCircle2D({0.0f, 0.0f}, r, 3, RED, 1.0f, true);
  ExpectChain({0.0f, 0.0f}, {{0, r}, {s, -0.5f}, {-s, -0.5f}, {0, r}});
  EXPECT_TRUE(Engine::DebugDraw::Commands()[0].depthTest);
}

TEST_F(DrawCircle2D, ThirtyTwoSidesCloseTheChainAndTheLinesExpireWithTheirDuration) {
  DebugDraw::DrawCircle2D({0.0f, 0.0f}, 0.1f, 32, RED, 3.0f, false);
  const auto commands = Engine::DebugDraw::Commands();
  ASSERT_EQ(commands.size(), 32u);
  // The last line has to end where the first began, within rounding.
  EXPECT_NEAR(commands.back().to.x, commands.front().from.x, 1e-6f);
  EXPECT_NEAR(commands.back().to.y, commands.front().from.y, 1e-6f);
  // Two of the three seconds pass, so every line remains; the next second brings the time left to
  // exactly zero, which already removes them.
  Engine::DebugDraw::NextFrame(2.0f);
  EXPECT_EQ(Engine::DebugDraw::Commands().size(), 32u);
  Engine::DebugDraw::NextFrame(1.0f);
  EXPECT_TRUE(Engine::DebugDraw::Commands().empty());
}

TEST_F(DrawCircle2D, DrawsNothingWithoutSidesOrWhileDebugDrawingIsOff) {
  DebugDraw::DrawCircle2D({0.0f, 0.0f}, 1.0f, 0, RED, 1.0f, true);
  DebugDraw::DrawCircle2D({0.0f, 0.0f}, 1.0f, -3, RED, 1.0f, true);
  EXPECT_TRUE(Engine::DebugDraw::Commands().empty());
  Engine::DebugDraw::SetEnabled(false);
  // Eight sides would draw normally, so only the switch can be what keeps the list empty.
  DebugDraw::DrawCircle2D({0.0f, 0.0f}, 1.0f, 8, RED, 1.0f, true);
  EXPECT_TRUE(Engine::DebugDraw::Commands().empty());
}

}  // namespace
}  // namespace Orvane::Utils
