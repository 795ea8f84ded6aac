/*
 * Checks the 2D shape world and the layer names used to filter its queries. Most world tests
 * create shapes with the address of a fixture member as user data, move or change them by id, and
 * compare what a point query reports. The shapes lie at simple coordinates so that the expected
 * answers can be worked out by hand. The Layers tests cover the mapping between names, indexes and
 * mask bits, including rejected input.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <gtest/gtest.h>

#include <array>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "engine/physics/Layers.h"

namespace Orvane::Engine {
namespace {

constexpr int CELLS = 3;
constexpr int UNITS = 5;

// Gives each test a fresh world and three ints whose addresses serve as user data; their values
// play no part.
class PhysicsWorld2DTest : public ::testing::Test {
 protected:
  // The user data the query reports at `point`, in its order.
  std::vector<void*> Query(glm::vec2 point, std::uint32_t mask = Layers::ALL_LAYERS) {
    // At most 8 hits fit, and only the first `count` entries are returned, since the rest of the
    // buffer stays null.
    std::array<void*, 8> buffer{};
    const int count = world.OverlapPoint(point, mask, buffer);
    return std::vector<void*>(buffer.begin(), buffer.begin() + count);
  }

  PhysicsWorld2D world;
  int a = 0, b = 0, c = 0;
};

TEST_F(PhysicsWorld2DTest, FindsABoxAndACircleOnlyWhereTheyCoverThePoint) {
  const ShapeId box = world.CreateBox({{2.0f, 1.0f}, {0.0f, 0.0f}, 0.0f}, CELLS, &a);
  const ShapeId circle = world.CreateCircle({0.5f, {0.0f, 0.0f}}, CELLS, &b);
  world.SetShapeTransform(box, {10.0f, 0.0f}, 0.0f, {1.0f, 1.0f});
  world.SetShapeTransform(circle, {-10.0f, 0.0f}, 0.0f, {1.0f, 1.0f});

  EXPECT_EQ(Query({10.9f, 0.4f}), std::vector<void*>{&a});
  EXPECT_EQ(Query({11.0f, 0.5f}), std::vector<void*>{&a}) << "edges belong to the box";
  EXPECT_TRUE(Query({11.1f, 0.0f}).empty());
  EXPECT_EQ(Query({-10.3f, 0.3f}), std::vector<void*>{&b});
  EXPECT_TRUE(Query({-10.4f, 0.4f}).empty()) << "outside the circle though inside its bounding box";
  EXPECT_TRUE(Query({0.0f, 0.0f}).empty());
}

// The three shapes cover the same point, so only the mask can tell them apart. Layer 19 is 16
// above CELLS: a mask cut to 16 bits would lose it, and an index wrapped at 16 would mix the two
// up.
TEST_F(PhysicsWorld2DTest, ReportsOnlyTheLayersOfTheMask) {
  world.CreateBox({}, CELLS, &a);
  world.CreateBox({}, UNITS, &b);
  world.CreateBox({}, CELLS + 16, &c);

  EXPECT_EQ(Query({0.0f, 0.0f}, Layers::Bit(CELLS)), std::vector<void*>{&a});
  EXPECT_EQ(Query({0.0f, 0.0f}, Layers::Bit(UNITS)), std::vector<void*>{&b});
  EXPECT_EQ(Query({0.0f, 0.0f}, Layers::Bit(CELLS + 16)), std::vector<void*>{&c});
  EXPECT_EQ(Query({0.0f, 0.0f}).size(), 3u);
  EXPECT_TRUE(Query({0.0f, 0.0f}, Layers::Bit(0)).empty());
  EXPECT_TRUE(Query({0.0f, 0.0f}, 0).empty());
}

// Three shapes compete for two places. Which two are reported is left open; they only have to be
// different ones. A buffer without room gives 0.
TEST_F(PhysicsWorld2DTest, AFullBufferStopsTheQuery) {
  world.CreateBox({}, CELLS, &a);
  world.CreateBox({}, CELLS, &b);
  world.CreateCircle({}, CELLS, &c);

  std::array<void*, 2> two{};
  ASSERT_EQ(world.OverlapPoint({0.0f, 0.0f}, Layers::ALL_LAYERS, two), 2);
  EXPECT_NE(two[0], two[1]);
  for (void* found : two) EXPECT_TRUE(found == &a || found == &b || found == &c);
  EXPECT_EQ(world.OverlapPoint({0.0f, 0.0f}, Layers::ALL_LAYERS, std::span<void*>{}), 0);
}

// The order of the two hits is free, but asking again must repeat it. The point (1, 1) lies
// outside the small box, which reaches 0.5, and inside the large one, which reaches 1.5.
TEST_F(PhysicsWorld2DTest, APointCoveredByTwoShapesReportsBothTheSameWayEachTime) {
  world.CreateBox({{1.0f, 1.0f}, {0.0f, 0.0f}, 0.0f}, CELLS, &a);
  world.CreateBox({{3.0f, 3.0f}, {0.0f, 0.0f}, 0.0f}, CELLS, &b);
  const auto first = Query({0.1f, 0.1f});
  ASSERT_EQ(first.size(), 2u);
  EXPECT_TRUE((first == std::vector<void*>{&a, &b}) || (first == std::vector<void*>{&b, &a}));
  EXPECT_EQ(Query({0.1f, 0.1f}), first);
  EXPECT_EQ(Query({1.0f, 1.0f}), std::vector<void*>{&b});
}

TEST_F(PhysicsWorld2DTest, DisabledShapesAreNotFoundUntilEnabledAgain) {
  const ShapeId box = world.CreateBox({}, CELLS, &a);
  world.SetEnabled(box, false);
  EXPECT_FALSE(world.IsEnabled(box));
  EXPECT_TRUE(Query({0.0f, 0.0f}).empty());
  world.SetEnabled(box, true);
  EXPECT_EQ(Query({0.0f, 0.0f}), std::vector<void*>{&a});
  // Moving a disabled shape must update its place without making it findable.
  world.SetEnabled(box, false);
  world.SetShapeTransform(box, {7.0f, 0.0f}, 0.0f, {1.0f, 1.0f});
  EXPECT_TRUE(Query({7.0f, 0.0f}).empty());
  world.SetEnabled(box, true);
  EXPECT_EQ(Query({7.0f, 0.0f}), std::vector<void*>{&a}) << "a shape moved while disabled comes back in its new place";
  EXPECT_TRUE(Query({0.0f, 0.0f}).empty());
}

TEST_F(PhysicsWorld2DTest, AMovedShapeIsFoundAtItsNewPlaceOnly) {
  const ShapeId box = world.CreateBox({}, CELLS, &a);
  world.SetShapeTransform(box, {5.0f, -3.0f}, 0.0f, {1.0f, 1.0f});
  EXPECT_TRUE(Query({0.0f, 0.0f}).empty());
  EXPECT_EQ(Query({5.0f, -3.0f}), std::vector<void*>{&a});
  EXPECT_EQ(Query({5.4f, -2.6f}), std::vector<void*>{&a});

  // The transform is passed at creation here. Scaled by 2, the radius of 0.5 becomes 1, so a point
  // 0.9 above the centre is covered.
  world.CreateCircle({0.5f, {0.0f, 0.0f}}, CELLS, &b, {{-4.0f, 4.0f}, 0.0f, {2.0f, 2.0f}});
  EXPECT_EQ(Query({-4.0f, 4.9f}), std::vector<void*>{&b}) << "created in place, radius scaled to 1";
}

TEST_F(PhysicsWorld2DTest, ShapesFollowTheirOffsetAngleAndScale) {
  // A 2 x 0.2 bar offset by (1, 0), on a body turned a quarter and scaled twice along X:
  // the offset becomes (2, 0), turned to (0, 2); the bar becomes 4 x 0.2 and runs along Y.
  const ShapeId bar = world.CreateBox({{2.0f, 0.2f}, {1.0f, 0.0f}, 0.0f}, CELLS, &a);
  // The bar now covers x -0.1 to 0.1 and y 0 to 4, so 3.9 is inside and 4.1 outside. The point (2,
  // 0) is the bar's centre without the turn and must be empty.
  world.SetShapeTransform(bar, {0.0f, 0.0f}, std::numbers::pi_v<float> / 2.0f, {2.0f, 1.0f});
  EXPECT_EQ(Query({0.0f, 3.9f}), std::vector<void*>{&a});
  EXPECT_EQ(Query({0.05f, 0.1f}), std::vector<void*>{&a});
  EXPECT_TRUE(Query({0.0f, 4.1f}).empty());
  EXPECT_TRUE(Query({2.0f, 0.0f}).empty());

  // A box turned by its own angle: a diamond of half diagonal sqrt(2) / 2 around its offset.
  const ShapeId diamond = world.CreateBox({{1.0f, 1.0f}, {10.0f, 0.0f}, std::numbers::pi_v<float> / 4.0f}, CELLS, &b);
  // The tip is at about 0.707, so 0.68 is inside. The point (0.45, 0.45) from the centre would be
  // inside the unturned box, but its coordinates add up to 0.9, more than 0.707.
  EXPECT_EQ(Query({10.0f, 0.68f}), std::vector<void*>{&b});
  EXPECT_TRUE(Query({10.45f, 0.45f}).empty());
  // Mirroring the body mirrors the offset.
  world.SetShapeTransform(diamond, {0.0f, 0.0f}, 0.0f, {-1.0f, 1.0f});
  EXPECT_EQ(Query({-10.0f, 0.68f}), std::vector<void*>{&b});
  EXPECT_TRUE(Query({10.0f, 0.0f}).empty());

  const ShapeId circle = world.CreateCircle({0.5f, {0.0f, 20.0f}}, CELLS, &c);
  // Under uneven scale a circle stays a circle and its radius takes the larger factor: 0.5 * 3 =
  // 1.5, not 0.5 * 0.5.
  world.SetShapeTransform(circle, {0.0f, 0.0f}, 0.0f, {0.5f, 3.0f});
  EXPECT_EQ(Query({0.0f, 61.4f}), std::vector<void*>{&c}) << "offset scaled to (0, 60), radius to 1.5";
  world.SetShapeTransform(circle, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f});
  EXPECT_TRUE(Query({0.0f, 60.0f}).empty()) << "a shape scaled to nothing covers nothing";
}

// An id must never come to mean a later shape. The second box is created right after the first is
// destroyed, and the old id must still differ from the new one and be refused.
TEST_F(PhysicsWorld2DTest, DestroyedShapesAreGoneAndTheirIdsStayInvalid) {
  const ShapeId first = world.CreateBox({}, CELLS, &a);
  world.DestroyShape(first);
  EXPECT_FALSE(world.Exists(first));
  EXPECT_TRUE(Query({0.0f, 0.0f}).empty());
  const ShapeId second = world.CreateBox({}, CELLS, &b);
  EXPECT_NE(first, second);
  EXPECT_EQ(world.ShapeCount(), 1);
  EXPECT_EQ(Query({0.0f, 0.0f}), std::vector<void*>{&b});
  // Caught by hand instead of with EXPECT_THROW, because the wording is checked too: it names the
  // shape's index and generation.
  try {
    world.SetEnabled(first, true);
    FAIL() << "expected an error for a destroyed shape";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(),
                 "physics shape #0 (generation 1) does not exist: expected a shape created by this world and "
                 "not yet destroyed");
  }
}

TEST_F(PhysicsWorld2DTest, ChangingLayerAndUserDataChangesWhatTheQueryReports) {
  const ShapeId box = world.CreateBox({}, CELLS, &a);
  world.SetLayer(box, UNITS);
  world.SetUserData(box, &b);
  EXPECT_TRUE(Query({0.0f, 0.0f}, Layers::Bit(CELLS)).empty());
  EXPECT_EQ(Query({0.0f, 0.0f}, Layers::Bit(UNITS)), std::vector<void*>{&b});
  // Layer indexes run from 0 to 31, one for each bit of the mask, so 32 and -1 are the nearest
  // values outside.
  EXPECT_THROW(world.SetLayer(box, 32), std::out_of_range);
  EXPECT_THROW(world.CreateCircle({}, -1, &a), std::out_of_range);
}

// The box takes 2000 steps of one unit and ends at x = 1999. A trace left at a place passed on the
// way, such as 1000, would show as a false hit.
TEST_F(PhysicsWorld2DTest, ManyMovesKeepQueriesExact) {
  const ShapeId box = world.CreateBox({}, CELLS, &a);
  for (int i = 0; i < 2000; ++i) world.SetShapeTransform(box, {static_cast<float>(i), 0.0f}, 0.0f, {1.0f, 1.0f});
  EXPECT_EQ(Query({1999.0f, 0.0f}), std::vector<void*>{&a});
  EXPECT_TRUE(Query({1000.0f, 0.0f}).empty());
}

// Layer 0 answers to "Default" without being defined here. A layer without a name gives an empty
// text, while an unknown name gives nullopt.
TEST(Layers, NamesLayersAndBuildsMasksFromNames) {
  Layers layers;
  layers.Define(3, "Cells");
  layers.Define(31, "Units");
  EXPECT_EQ(layers.RequireIndex("Cells"), 3);
  EXPECT_EQ(layers.IndexOf("Default"), 0);
  EXPECT_EQ(layers.NameOf(31), "Units");
  EXPECT_EQ(layers.NameOf(7), "");
  // The shifts are unsigned so that bit 31 does not land in a sign bit.
  EXPECT_EQ(layers.MaskOf({"Cells", "Units"}), (1u << 3) | (1u << 31));
  EXPECT_EQ(layers.IndexOf("Nothing"), std::nullopt);
}

// Looks "Cells" up before renaming its layer, so an answer remembered from the first lookup would
// be caught. Once layer 3 is "Rocks", the old name is free and can go to layer 9.
TEST(Layers, ANameLookedUpAndThenGivenToAnotherLayerIsFoundThereOnly) {
  Layers layers;
  layers.Define(3, "Cells");
  ASSERT_EQ(layers.IndexOf("Cells"), 3);
  EXPECT_EQ(layers.IndexOf("Cells"), 3) << "asked again";
  layers.Define(3, "Rocks");
  EXPECT_EQ(layers.IndexOf("Cells"), std::nullopt);
  layers.Define(9, "Cells");
  EXPECT_EQ(layers.IndexOf("Cells"), 9);
  EXPECT_EQ(layers.IndexOf("Rocks"), 3);
}

TEST(Layers, RejectsUnknownNamesBadIndexesAndNamesTakenTwice) {
  Layers layers;
  layers.Define(3, "Cells");
  try {
    layers.RequireIndex("Cels");
    FAIL() << "expected an unknown layer error";
  } catch (const std::invalid_argument& error) {
    // The message lists the defined names, "Default" among them, to help with a misspelt one.
    EXPECT_STREQ(error.what(), "unknown layer 'Cels'; expected one of 'Default', 'Cells'");
  }
  // The name still belongs to layer 3, so a second layer cannot take it.
  EXPECT_THROW(layers.Define(4, "Cells"), std::invalid_argument);
  EXPECT_THROW(layers.Define(32, "Far"), std::out_of_range);
  EXPECT_THROW(layers.Define(5, ""), std::invalid_argument);
  EXPECT_THROW(Layers::Bit(-1), std::out_of_range);
}

}  // namespace
}  // namespace Orvane::Engine
