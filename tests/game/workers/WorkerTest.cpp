/*
 * Follows one worker through idling, digging, being taken out of the cell, and finishing the
 * tunnel. Pickaxe and animation are read only after frames have run, since the worker's look is
 * brought up to date by the frame and not by the placing call.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimatorPose.h"
#include "game/work_cells/working_cells/BuildTunnelState.h"
#include "game/work_cells/working_cells/ReadyTunnelState.h"
#include "support/game/CellLevel.h"

namespace Orvane::Testing {
namespace {

using Engine::AnimatorState;

TEST(Worker, WorksWhileItsCellDigsAndIdlesOtherwise) {
  CellLevel level;
  level.AddStorehouse({0, 1});
  // Two seconds of digging for a single worker leave the tunnel unfinished during the checks
  // before the loop.
  auto& cell = level.AddWorkingCell({0, 0}, "{WorkingCell.secondsOpeningTunnelByOneWorker: 2}");
  level.Compose();
  auto& worker = level.AddWorker();
  level.RunFrames(1);
  EXPECT_FALSE(worker.HasWorkingCell());
  EXPECT_FALSE(worker.IsPickaxeShown());
  EXPECT_EQ(worker.AnimatorSwitcher().Animator().State(), AnimatorState::Idle);

  ASSERT_TRUE(cell.TryPlaceWorker(worker));
  level.RunFrames(2);
  EXPECT_TRUE(worker.IsPickaxeShown());
  EXPECT_EQ(worker.AnimatorSwitcher().Animator().State(), AnimatorState::Mining)
      << "told to walk by the stage and to mine by itself, it mines";

  cell.RemovePlaceWorker(worker);
  level.RunFrames(1);
  EXPECT_FALSE(worker.IsPickaxeShown()) << "out of the cell, though it still names it";
  EXPECT_EQ(worker.WorkingCell(), &cell);

  ASSERT_TRUE(cell.TryPlaceWorker(worker));
  while (!cell.ReadyTunnelState().IsReadyTunnel()) level.RunFrames(1);
  // The loop ends with the frame that makes the tunnel ready; one more lets the worker respond to
  // it.
  level.RunFrames(1);
  EXPECT_FALSE(worker.IsPickaxeShown()) << "a finished tunnel leaves nothing to do";
  EXPECT_EQ(worker.AnimatorSwitcher().Animator().State(), AnimatorState::Idle);
}

}  // namespace
}  // namespace Orvane::Testing
