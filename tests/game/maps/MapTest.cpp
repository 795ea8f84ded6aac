/*
 * Checks Map over levels assembled in code with CellLevel instead of YAML. Each test adds its
 * cells first and then calls Compose, after which GetMap gives the map under test. Composing needs
 * at least one storehouse and throws without it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/game/CellLevel.h"

namespace Orvane::Testing {
namespace {

using Game::WorkCells::BaseWorkCell;
using Game::WorkCells::WorkingCell;
using Game::WorkCells::StorehouseCell::StorehouseCell;

TEST(Map, ListsTheWorkingCellsInLevelOrderAndFindsCellsByClass) {
  CellLevel level;
  WorkingCell& first = level.AddWorkingCell({0, 0});
  StorehouseCell& storehouse = level.AddStorehouse({0, 1});
  WorkingCell& second = level.AddWorkingCell({1, 0});
  level.AddStorehouse({1, 1});  // a second storehouse is ignored by the map
  level.Compose();
  Game::Maps::Map& map = level.GetMap();
  ASSERT_EQ(map.WorkingCells().size(), 2u);
  EXPECT_EQ(&map.WorkingCells()[0].Get(), &first);
  EXPECT_EQ(&map.WorkingCells()[1].Get(), &second);
  EXPECT_EQ(&map.StorehousCell(), &storehouse);

  // Starts out non-null so that the check after the failed lookup proves the pointer was cleared,
  // not merely left alone.
  WorkingCell* working = &first;
  EXPECT_FALSE(map.TryGetCellByIndex({0, 1}, working));
  EXPECT_EQ(working, nullptr);
  BaseWorkCell* any = nullptr;
  EXPECT_TRUE(map.TryGetCellByIndex({0, 1}, any));
  EXPECT_EQ(any, &storehouse);
  StorehouseCell* store = nullptr;
  EXPECT_FALSE(map.TryGetCellByIndex({1, 0}, store));
  // Index (4, 4) lies outside the three columns; the lookup returns false for it instead of
  // failing harder.
  EXPECT_FALSE(map.TryGetCellByIndex({4, 4}, any));
  // With cells of 4 x 2, 5 / 4 = 1.25 rounds to column 1 and -0.2 / 2 + 0.5 = 0.4 to row 0, which
  // is where the second working cell stands.
  EXPECT_TRUE(map.TryGetCellByWorldPosition(glm::vec3(5.0f, -0.2f, 3.0f), working));
  EXPECT_EQ(working, &second);
  EXPECT_TRUE(map.GetWorkingCellsWhere([](const WorkingCell&) { return false; }).empty());
  EXPECT_EQ(map.GetWorkingCellsWhere([&](const WorkingCell& c) { return &c == &second; }).size(), 1u);
}

TEST(Map, TakesACellsIndexFromWhereItsTransformStands) {
  CellLevel level;  // cells of 4 × 2 on three columns
  level.AddStorehouse({0, 1});
  WorkingCell& cell = level.AddWorkingCell({1, 0});
  level.Compose();
  // 3.1 / 4 = 0.775 rounds to column 1 and -0.1 / 2 + 0.5 = 0.45 to row 0. The move comes after
  // Compose, so the index must follow the current transform and not the one the cell was added
  // with.
  cell.GetTransform().SetPosition({3.1f, -0.1f, 0.0f});  // off-centre, still inside (1, 0)
  EXPECT_EQ(level.GetMap().GetIndexesByCell(cell), glm::ivec2(1, 0));
  EXPECT_EQ(level.GetMap().GetWorldPositionByCell(cell), glm::vec3(4.0f, -1.0f, 0.0f));
  EXPECT_EQ(level.GetMap().CellSize(), glm::vec2(4.0f, 2.0f));
}

TEST(Map, CannotBeBuiltWithoutAStorehouse) {
  CellLevel level;
  level.AddWorkingCell({0, 0});
  // Only Compose is inside the check, so an exception while adding the cell would fail the test.
  EXPECT_THROW(level.Compose(), std::runtime_error);
}

}  // namespace
}  // namespace Orvane::Testing
