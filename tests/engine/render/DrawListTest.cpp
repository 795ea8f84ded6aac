/*
 * Checks how a DrawList turns recorded world-space shapes into canvas pixels: where vertices land,
 * in which order items are painted and which are skipped. Most cases ask the list for projected
 * points or an order of indices and need no window; the last one paints a real headless frame.
 * Indices refer to the order of submission, also after sorting or skipping. The default camera
 * maps the world origin to (270, 480), with y growing upwards in the world and downwards on the
 * canvas.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/OrthographicCamera.h"
#include "engine/render/Window.h"

namespace Orvane::Engine::Render {
namespace {

const glm::vec2 TRIANGLE[3] = {{0, 0}, {1, 0}, {0, 1}};
const glm::mat4 IDENTITY(1.0f);

glm::mat4 At(glm::vec3 position) { return glm::translate(IDENTITY, position); }

struct TransformCase {
  const char* name;
  glm::mat4 model;
  // Canvas pixels in the same order as the corners of TRIANGLE.
  std::vector<glm::vec2> expected;
};

class ProjectedTriangle : public testing::TestWithParam<TransformCase> {};

// 96 pixels per unit around (270, 480): local (1, 0) is 96 px right, (0, 1) is 96 px up.
TEST_P(ProjectedTriangle, FollowsTheFullModelMatrix) {
  DrawList list;
  list.AddPolygon(TRIANGLE, GetParam().model, Color::WHITE);
  std::vector<glm::vec2> projected;
  list.ProjectVertices(0, OrthographicCamera{}, projected);
  ASSERT_EQ(projected.size(), GetParam().expected.size());
  for (std::size_t i = 0; i < projected.size(); ++i) {
    // The rotated cases go through sine and cosine in floats, so exact equality would be too
    // strict.
    EXPECT_NEAR(projected[i].x, GetParam().expected[i].x, 1e-3f) << i;
    EXPECT_NEAR(projected[i].y, GetParam().expected[i].y, 1e-3f) << i;
  }
}

// In MovedAndScaled the scale acts before the move: local (1, 0) becomes (2, 0), then (3, -1),
// which lands at 270 + 3 * 96 = 558 and 480 + 96 = 576.
INSTANTIATE_TEST_SUITE_P(
    DrawList, ProjectedTriangle,
    testing::Values(
        TransformCase{"Identity", IDENTITY, {{270, 480}, {366, 480}, {270, 384}}},
        TransformCase{
            "MovedAndScaled", glm::scale(At({1, -1, 0}), glm::vec3(2, 0.5f, 1)), {{366, 576}, {558, 576}, {366, 528}}},
        TransformCase{"RotatedAQuarterTurnAboutZ",
                      glm::rotate(IDENTITY, glm::radians(90.0f), glm::vec3(0, 0, 1)),
                      {{270, 480}, {270, 384}, {174, 480}}},
        TransformCase{"MirroredInX", glm::scale(IDENTITY, glm::vec3(-1, 1, 1)), {{270, 480}, {174, 480}, {270, 384}}},
        TransformCase{"TurnedHalfwayAboutYShowsItsMirrorImage",
                      glm::rotate(IDENTITY, glm::radians(180.0f), glm::vec3(0, 1, 0)),
                      {{270, 480}, {174, 480}, {270, 384}}}),
    [](const testing::TestParamInfo<TransformCase>& info) { return std::string(info.param.name); });

TEST(DrawList, PaintsFarThingsFirstSoNearerOnesCoverThem) {
  DrawList list;
  list.AddRect({0, 0}, {1, 1}, At({0, 0, -2}), Color::WHITE);  // nearest
  list.AddRect({0, 0}, {1, 1}, At({0, 0, 3}), Color::WHITE);   // farthest
  list.AddRect({0, 0}, {1, 1}, At({0, 0, 0}), Color::WHITE);
  std::vector<std::uint32_t> order;
  list.PaintingOrder(OrthographicCamera{}, order);
  // Larger z is farther away, so depths 3, 0, -2 are painted in that sequence.
  EXPECT_EQ(order, (std::vector<std::uint32_t>{1, 2, 0}));
}

TEST(DrawList, KeepsSubmissionOrderForEqualDepthsAndLetsOrderOverrideDepth) {
  DrawList list;
  for (int i = 0; i < 5; ++i) list.AddCircle({0, 0}, 1, At({0, 0, 1}), Color::WHITE);
  list.AddRect({0, 0}, {1, 1}, At({0, 0, 9}), Color::WHITE, 1);  // far, but an overlay
  list.AddRect({0, 0}, {1, 1}, At({0, 0, 5}), Color::WHITE);
  std::vector<std::uint32_t> order;
  list.PaintingOrder(OrthographicCamera{}, order);
  // Item 6 at depth 5 goes before the five circles at depth 1, which keep their own order. Item 5
  // is the farthest, yet its order of 1 puts it after everything with order 0.
  EXPECT_EQ(order, (std::vector<std::uint32_t>{6, 0, 1, 2, 3, 4, 5}));
}

TEST(DrawList, LeavesOutWhatLiesBehindTheCamera) {
  DrawList list;
  list.AddRect({0, 0}, {1, 1}, At({0, 0, -20}), Color::WHITE);
  list.AddRect({0, 0}, {1, 1}, At({0, 0, 0}), Color::WHITE);
  std::vector<std::uint32_t> order;
  list.PaintingOrder(OrthographicCamera{}, order);
  // The remaining item keeps index 1; skipping does not renumber.
  EXPECT_EQ(order, (std::vector<std::uint32_t>{1}));
}

// 96 pixels per unit around the middle of 540 x 960: the canvas spans about ±2.8 x ±5 units.
TEST(DrawList, PaintsOnlyWhatReachesTheCanvasAndAllOfWhatDoes) {
  Window window{WindowSettings{.headless = true}};
  Canvas canvas{window};
  canvas.Clear(Color::BLACK);
  const Color red = Color::Parse("#FF0000");
  DrawList list;
  list.AddRect({0, 0}, {1, 1}, At({0, 20, 0}), red);              // far above the top
  list.AddCircle({0, 0}, 0.5f, At({-9, 0, 0}), red);              // far to the left
  list.AddRect({0, 0}, {1, 1}, At({3.0f, 0, 0}), red);            // straddles the right edge
  // The wide end lands at x = 270 - 2 * 96 = 78, y = 480 + 3 * 96 = 768, and the shape runs left
  // from there far off the canvas. Skipping items by their first vertex alone would lose it.
  const glm::vec2 sliver[3] = {{-40, 0}, {0, 0.2f}, {0, -0.2f}};  // its origin far away, its tip on screen
  list.AddPolygon(sliver, At({-2.0f, -3, 0}), red);
  list.Draw(canvas, OrthographicCamera{});
  EXPECT_EQ(list.LastPaintedCount(), 2u);
  const PixelBuffer frame = window.ReadPixels();
  // The square spans 2.5 to 3.5 units, so it starts at x = 510 and is cut off by the edge at 540.
  EXPECT_EQ(frame.At(535, 480), red) << "the part of the straddling square inside the canvas";
  EXPECT_EQ(frame.At(74, 768), red) << "the sliver's tip";
  EXPECT_EQ(frame.At(5, 768), red) << "the sliver's body, whose origin lies off the canvas";
}

}  // namespace
}  // namespace Orvane::Engine::Render
