#include "game/work_cells/working_cells/ElevatorState.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "support/game/CellLevel.h"

namespace Orvane::Testing {
namespace {

using Game::WorkCells::WorkingCells::ElevatorState;

// The manager plans his walks on elevator points of stages not yet shown (the storehouse's, with
// nothing above it, is never shown), so the point is read live from the level, shown or not.
TEST(ElevatorState, TellsWhereItsPointStandsWhileHiddenAndFollowsItWhenItMoves) {
  struct Case {
    const char* whose;
    bool storehouses;
  };
  for (const Case c :
       {Case{"a working cell nobody digs yet", false}, Case{"the storehouse with nothing above it", true}}) {
    SCOPED_TRACE(c.whose);
    CellLevel level;
    auto& storehouse = level.AddStorehouse({0, 1});
    auto& cell = level.AddWorkingCell({0, 0});
    level.Compose();
    level.RunSeconds(2.0f);
    ElevatorState& stage = c.storehouses ? storehouse.ElevatorState() : cell.ElevatorState();
    ASSERT_FALSE(stage.IsActive());
    Engine::Transform& point = *stage.ElevatorPointTransform();
    EXPECT_EQ(stage.ElevatorPoint(), glm::vec2(point.Position()));
    point.SetPosition({7.5f, -3.25f, 1.0f});
    EXPECT_EQ(stage.ElevatorPoint(), glm::vec2(7.5f, -3.25f));
  }
}

}  // namespace
}  // namespace Orvane::Testing
