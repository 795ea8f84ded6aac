#include "game/work_cells/working_cells/RightBridgeState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/work_cells/working_cells/ReadyTunnelState.h"
#include "support/game/CellLevel.h"

namespace Orvane::Testing {
namespace {

using Game::WorkCells::WorkingCell;

// The storehouse S with L left of it, A below it and R right of A:
//
//     L  S      row 2
//        A  R   row 1
//
// A bridge leads only towards a working cell that digs, once the cell's own tunnel is open.
TEST(RightBridgeState, ShowsOnlyOnceItsTunnelIsOpenAndAWorkingCellOnItsRightDigs) {
  struct Case {
    const char* situation;
    std::vector<std::string> opened;
    std::vector<std::string> digging;
    std::string bridge;
    bool shown;
  };
  const std::vector<Case> cases{
      {"towards the storehouse", {"L"}, {}, "L", false},
      {"towards a cell that digs", {"A"}, {"R"}, "A", true},
      {"towards a cell nobody digs yet", {"A"}, {}, "A", false},
      {"towards nothing", {"A", "R"}, {}, "R", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    CellLevel level;
    level.AddStorehouse({0, 2});
    const std::string slowDigging = "{WorkingCell.secondsOpeningTunnelByOneWorker: 100}";
    const std::string quickDigging = "{WorkingCell.secondsOpeningTunnelByOneWorker: 1}";
    std::map<std::string, WorkingCell*> cells;
    for (const auto& [name, index] : std::map<std::string, glm::ivec2>{{"L", {-1, 2}}, {"A", {0, 1}}, {"R", {1, 1}}}) {
      const bool opens = std::find(c.opened.begin(), c.opened.end(), name) != c.opened.end();
      cells[name] = &level.AddWorkingCell(index, opens ? quickDigging : slowDigging);
    }
    level.Compose();
    level.RunFrames(1);
    for (const auto& name : c.opened) {
      ASSERT_TRUE(cells[name]->TryPlaceWorker(level.AddWorker()));
      level.RunSeconds(2.0f);
      ASSERT_TRUE(cells[name]->ReadyTunnelState().IsReadyTunnel());
    }
    for (const auto& name : c.digging) ASSERT_TRUE(cells[name]->TryPlaceWorker(level.AddWorker()));
    level.RunSeconds(5.0f);
    const auto& bridge = cells[c.bridge]->RightBridgeState();
    EXPECT_EQ(bridge.IsActive(), c.shown);
    EXPECT_EQ(bridge.IsCompleted(), c.shown);
  }
}

}  // namespace
}  // namespace Orvane::Testing
