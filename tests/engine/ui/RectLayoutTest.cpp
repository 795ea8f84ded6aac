/*
 * Checks with worked numbers how anchors, pivot, position and size become a screen rectangle, and
 * how a screen's size becomes the scale applied to them. One table gives Resolve a parent and a
 * scale directly, another gives the scaler screen sizes. The last test joins the two, resolving a
 * bar in the scaler's own root rectangle at its own factor.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectLayout.h"

namespace Orvane::Engine::UI {
namespace {

const Rect SCREEN{0, 0, 540, 960};

struct LayoutCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  RectLayout layout;
  Rect parent;
  float scale;
  Rect expected;
};

// The members are filled by position and all five have the same type, so two swapped arguments
// would still compile.
RectLayout Layout(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
  return {anchorMin, anchorMax, pivot, position, size};
}

class ResolvedRect : public testing::TestWithParam<LayoutCase> {};

TEST_P(ResolvedRect, PlacesTheElementInItsParent) {
  const LayoutCase& c = GetParam();
  // For the bottom right case the anchor is at (540, 960) on the screen. The offset (-10, 30)
  // points left and up, which puts the pivot at (530, 930); as the pivot is the element's bottom
  // right corner, the 100 x 50 rectangle starts at (430, 880).
  EXPECT_EQ(c.layout.Resolve(c.parent, c.scale), c.expected);
}

// Anchors, pivots and anchored positions are y-up; the rectangles are screen pixels, y down.
INSTANTIATE_TEST_SUITE_P(
    RectLayout, ResolvedRect,
    testing::Values(
        LayoutCase{"FixedSizeAtTheCentre",
                   Layout({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}),
                   SCREEN,
                   1,
                   {220, 455, 100, 50}},
        LayoutCase{"StretchFillsTheParent", RectLayout::Stretch(), SCREEN, 1, {0, 0, 540, 960}},
        LayoutCase{"StretchWithANegativeSizeDeltaInsetsIt",
                   Layout({0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}),
                   SCREEN,
                   1,
                   {10, 20, 520, 920}},
        LayoutCase{"TopLeftCornerWithAPositiveXAndNegativeYOffset",
                   Layout({0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}),
                   SCREEN,
                   1,
                   {10, 20, 100, 50}},
        LayoutCase{"BottomRightCornerMovedUp",
                   Layout({1, 0}, {1, 0}, {1, 0}, {-10, 30}, {100, 50}),
                   SCREEN,
                   1,
                   {430, 880, 100, 50}},
        LayoutCase{
            "TopBarStretchedAcross", Layout({0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 80}), SCREEN, 1, {0, 0, 540, 80}},
        LayoutCase{"BottomLeftPivotPutsTheCornerOnTheAnchor",
                   Layout({.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 50}),
                   SCREEN,
                   1,
                   {270, 430, 100, 50}},
        LayoutCase{"ScaleMultipliesSizesAndOffsets",
                   Layout({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 10}, {100, 50}),
                   Rect{0, 0, 1080, 1920},
                   2,
                   {460, 890, 200, 100}},
        LayoutCase{"ChildOfAnOffsetParent",
                   Layout({0, 1}, {0, 1}, {0, 1}, {0, 0}, {20, 10}),
                   Rect{100, 200, 200, 100},
                   1,
                   {100, 200, 20, 10}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(RectLayout, AnchoredPositionForAScreenPointPutsThePivotThere) {
  RectLayout layout = Layout({0, 0}, {1, 0}, {.5f, 0}, {0, 0}, {0, 40});
  const Rect parent{20, 30, 400, 600};
  // The anchors' middle lies at (20 + 400 / 2, 30 + 600) = (220, 630). Reaching (250, 500) takes
  // 30 pixels right and 130 up, which at scale 1.5 is an anchored position of about (20, 86.7).
  layout.anchoredPosition = layout.AnchoredPositionFor({250, 500}, parent, 1.5f);
  const glm::vec2 pivot = layout.PivotPoint(parent, 1.5f);
  EXPECT_NEAR(pivot.x, 250, 1e-3f);
  EXPECT_NEAR(pivot.y, 500, 1e-3f);
}

struct ScalerCase {
  glm::vec2 screen;
  // 0 takes the ratio of the widths alone, 1 that of the heights alone.
  float match;
  float expectedScale;
};

class ScaleFactor : public testing::TestWithParam<ScalerCase> {};

TEST_P(ScaleFactor, BlendsWidthAndHeightRatiosInLogSpace) {
  CanvasScaler scaler;
  scaler.matchWidthOrHeight = GetParam().match;
  // For 1920 x 1080 the ratios to the reference are 3.556 and 1.125. Blended half and half in log
  // space they give the square root of their product, 2, where a plain average would give 2.34.
  EXPECT_NEAR(scaler.ScaleFactor(GetParam().screen), GetParam().expectedScale, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(CanvasScaler, ScaleFactor,
                         testing::Values(ScalerCase{{540, 960}, 0, 1}, ScalerCase{{1080, 1920}, 0.5f, 2},
                                         ScalerCase{{1920, 1080}, 0, 1920.0f / 540.0f},
                                         ScalerCase{{1920, 1080}, 1, 1080.0f / 960.0f},
                                         ScalerCase{{1920, 1080}, 0.5f, 2}, ScalerCase{{270, 960}, 0, 0.5f}));

TEST(CanvasScaler, ALandscapeWindowMatchedByHeightKeepsTheReferenceHeight) {
  CanvasScaler scaler;
  scaler.matchWidthOrHeight = 1;
  // The canvas is the screen divided by the scale: 1080 / 1.125 = 960 high and about 1706.7 wide.
  const glm::vec2 canvas = scaler.CanvasSize({1920, 1080});
  EXPECT_NEAR(canvas.y, 960, 1e-3f);
  EXPECT_NEAR(canvas.x, 1920 / 1.125f, 1e-3f);
  // A bottom bar of reference height 120 keeps its share of the screen's height.
  const Rect bar = Layout({0, 0}, {1, 0}, {.5f, 0}, {0, 0}, {0, 120})
                       .Resolve(scaler.RootRect({1920, 1080}), scaler.ScaleFactor({1920, 1080}));
  // The bar is 120 x 1.125 = 135 pixels high and ends at the screen's bottom edge, so it starts at
  // 945.
  EXPECT_EQ(bar, (Rect{0, 1080 - 135, 1920, 135}));
}

}  // namespace
}  // namespace Orvane::Engine::UI
