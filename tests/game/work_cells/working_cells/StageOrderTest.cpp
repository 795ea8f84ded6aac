#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/work_cells/working_cells/BuildTunnelState.h"
#include "game/work_cells/working_cells/ElevatorState.h"
#include "game/work_cells/working_cells/NotActivatedState.h"
#include "game/work_cells/working_cells/ReadyTunnelState.h"
#include "game/work_cells/working_cells/RightBridgeState.h"
#include "support/LogCapture.h"
#include "support/game/CellLevel.h"

namespace Orvane::Testing {
namespace {

using Game::WorkCells::WorkingCell;

// What one cell's stage flags read at the end of a frame.
std::string Flags(const WorkingCell& cell) {
  std::string flags;
  auto add = [&](const char* name, bool on) {
    if (on) flags += std::string(flags.empty() ? "" : " ") + name;
  };
  add("notActivated.done", cell.NotActivatedState().IsCompleted());
  add("elevator.shown", cell.ElevatorState().IsActive());
  add("digging", cell.BuildTunnelState().IsBuildingInProgress());
  add("tunnel.done", cell.BuildTunnelState().IsCompleted());
  add("ready", cell.ReadyTunnelState().IsReadyTunnel());
  add("bridge.done", cell.RightBridgeState().IsCompleted());
  add("bridge.shown", cell.RightBridgeState().IsActive());
  return flags;
}

// Storehouses at (0, 1) and (1, 1); cell A below the first, B below the second and right of A.
// A digs a one-second tunnel with one worker in quarter-second frames; B's worker arrives so
// that B starts digging (at the start of the update phase) in the very frame whose updates
// complete A's tunnel. The checks after the updates see both: A's bridge opens in that frame.
// The elevators' checks, at the start of the update phase, come before the tunnel's own start
// in the same phase, so each elevator shows one frame after its cell starts digging.
TEST(StageOrder, FlagsOfOneFrameAreSeenByTheChecksThatRunAfterThem) {
  CellLevel level;
  level.AddStorehouse({0, 1});
  level.AddStorehouse({1, 1});
  const std::string quick = "{WorkingCell.secondsOpeningTunnelByOneWorker: 1}";
  WorkingCell& a = level.AddWorkingCell({0, 0}, quick);
  WorkingCell& b = level.AddWorkingCell({1, 0}, quick);
  level.Compose();
  level.RunFrames(1);  // frame 1: set-up
  ASSERT_TRUE(a.TryPlaceWorker(level.AddWorker()));

  std::vector<std::string> journal;
  for (int frame = 2; frame <= 6; ++frame) {
    if (frame == 5) {
      ASSERT_TRUE(b.TryPlaceWorker(level.AddWorker()));
    }
    level.RunFrames(1);
    journal.push_back(std::to_string(frame) + " A: " + Flags(a) + " | B: " + Flags(b));
  }
  const std::string aOpening = "notActivated.done elevator.shown digging";
  const std::string aOpen = aOpening + " tunnel.done ready bridge.done bridge.shown";
  EXPECT_EQ(journal, (std::vector<std::string>{
                         "2 A: notActivated.done digging | B: ",
                         "3 A: " + aOpening + " | B: ",
                         "4 A: " + aOpening + " | B: ",
                         "5 A: " + aOpen + " | B: notActivated.done digging",
                         "6 A: " + aOpen + " | B: notActivated.done elevator.shown digging",
                     }));
}

// A cell two rows below the storehouse shows its elevator only once the cell between digs too;
// a cell whose right-hand neighbour is empty never shows its bridge.
TEST(StageOrder, TheElevatorWaitsForTheCellAboveAndTheBridgeForARightNeighbour) {
  CellLevel level;
  level.AddStorehouse({0, 2});
  const std::string quick = "{WorkingCell.secondsOpeningTunnelByOneWorker: 1}";
  WorkingCell& upper = level.AddWorkingCell({0, 1}, quick);
  WorkingCell& lower = level.AddWorkingCell({0, 0}, quick);
  level.Compose();
  level.RunFrames(1);
  ASSERT_TRUE(upper.TryPlaceWorker(level.AddWorker()));
  level.RunSeconds(2.0f);
  ASSERT_TRUE(upper.ReadyTunnelState().IsReadyTunnel());
  EXPECT_TRUE(upper.ElevatorState().IsActive());
  EXPECT_FALSE(lower.ElevatorState().IsActive());
  ASSERT_TRUE(lower.TryPlaceWorker(level.AddWorker()));
  level.RunFrames(2);
  EXPECT_TRUE(lower.ElevatorState().IsActive());
  level.RunSeconds(5.0f);
  EXPECT_FALSE(upper.RightBridgeState().IsCompleted());
  EXPECT_FALSE(upper.RightBridgeState().IsActive());
  EXPECT_TRUE(upper.NotActivatedState().IsCompleted());
  EXPECT_FALSE(upper.NotActivatedState().IsActive());
}

// Destroying a stage's object while its wait runs ends the wait quietly: no error, and the
// remaining stages go on.
TEST(StageOrder, DestroyingAWaitingStageEndsItsWaitQuietly) {
  LogCapture log;
  CellLevel level;
  level.AddStorehouse({0, 1});
  WorkingCell& cell = level.AddWorkingCell({0, 0});
  level.Compose();
  level.RunFrames(1);
  // One wait per stage but the first (elevator, tunnel, ready tunnel, bridge, mine, mining),
  // and the storehouse's own elevator and bridge.
  EXPECT_EQ(level.GetScene().Tasks().WaitingCount(), 8u);
  level.GetScene().Destroy(cell.ElevatorState().GetGameObject());
  level.GetScene().Destroy(cell.RightBridgeState().GetGameObject());
  level.RunFrames(2);
  EXPECT_EQ(level.GetScene().Tasks().WaitingCount(), 6u);
  ASSERT_TRUE(cell.TryPlaceWorker(level.AddWorker()));
  level.RunFrames(2);
  EXPECT_TRUE(cell.BuildTunnelState().IsBuildingInProgress());
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Orvane::Testing
