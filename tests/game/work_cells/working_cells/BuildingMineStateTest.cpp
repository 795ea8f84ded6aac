/*
 * Checks the stage that builds a bought mine: how long it takes for a number of workers, what it
 * does with none, and where it puts each of them. The fixture digs the tunnel first, and those
 * diggers stay in the cell as the builders. A test then calls Buy and runs frames, because
 * building starts on an update and not in the purchase itself. Positions are compared with the
 * stage's own work point objects, while the cell's first worker is checked against the front.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "game/work_cells/working_cells/BuildingMineState.h"
#include "game/work_cells/working_cells/ReadyTunnelState.h"
#include "game/workers/Worker.h"
#include "support/game/CellLevel.h"
#include "ui/widgets/WorkingCellUi.h"

namespace Orvane::Testing {
namespace {

using Game::WorkCells::WorkingCell;
using Game::Workers::Worker;

// A cell below the storehouse whose one-second tunnel is dug by `diggers` workers, with a mine
// of `mineSeconds` for one worker; its three work points stand at x -0.4, 0.6 and 1.6.
struct Mine {
  // `diggers` must be at least 1: a tunnel makes no progress without a worker, and the loop below
  // waits until it is ready.
  explicit Mine(int diggers, int mineSeconds = 90) {
    level.AddStorehouse({0, 1});
    cell = &level.AddWorkingCell({0, 0},
                                 "{WorkingCell.secondsOpeningTunnelByOneWorker: 1,"
                                 " WorkingCell.secondsOpeningMineByOneWorker: " +
                                     std::to_string(mineSeconds) + "}");
    level.Compose();
    level.RunFrames(1);
    for (int i = 0; i < diggers; ++i) Place();
    while (!cell->ReadyTunnelState().IsReadyTunnel()) level.RunFrames(1);
  }
  // Uses EXPECT because gtest's ASSERT macros return without a value and so cannot stand in a
  // function that returns a reference.
  Worker& Place() {
    Worker& worker = level.AddWorker();
    EXPECT_TRUE(cell->TryPlaceWorker(worker));
    return worker;
  }
  void Buy() { Testing::BuyMine(*cell, level.Gold()); }
  const Game::WorkCells::WorkingCells::BuildingMineState& Stage() const { return cell->BuildingMineState(); }
  glm::vec3 WorkPoint(int index) const {
    return Stage()
        .GetGameObject()
        .FindChild("WorkersPositions/Point_" + std::to_string(index))
        ->GetTransform()
        .Position();
  }

  CellLevel level;
  WorkingCell* cell = nullptr;
};

// The default 90 s are divided by the workers: 3 need 30 s and are halfway at 15 s, 4 need 22.5 s
// and are halfway at 11.25 s.
TEST(BuildingMineState, IsBuiltAfterTheMineTimeDividedByTheWorkers) {
  struct Case {
    int workers;
    float halfway, built;
  };
  for (const Case c : {Case{1, 45.0f, 90.0f}, Case{3, 15.0f, 30.0f}, Case{4, 11.25f, 22.5f}}) {
    SCOPED_TRACE(c.workers);
    Mine mine(c.workers);
    mine.Buy();
    mine.level.RunSeconds(c.halfway);
    EXPECT_FLOAT_EQ(mine.Stage().CurrentPercent(), 0.5f);
    // Stops one frame short of the end, so the single frame below must be the one that completes
    // the mine.
    mine.level.RunSeconds(c.built - c.halfway - CellLevel::FRAME);
    EXPECT_FALSE(mine.Stage().IsCompleted());
    EXPECT_TRUE(mine.Stage().IsActive());
    mine.level.RunFrames(1);
    EXPECT_TRUE(mine.Stage().IsCompleted());
    EXPECT_FALSE(mine.Stage().IsActive());
    EXPECT_TRUE(mine.Stage().IsBuildingInProgress()) << "stays set for good";
  }
}

TEST(BuildingMineState, ABoughtMineWithNoWorkerStartsBuildingButMakesNoProgressUntilOneArrives) {
  Mine mine(1);
  // Sends the only digger away, so the mine is bought for an empty cell.
  mine.cell->RemovePlaceWorker(mine.cell->Workers().front().Get());
  mine.Buy();
  mine.level.RunSeconds(10.0f);
  EXPECT_TRUE(mine.Stage().IsBuildingInProgress());
  EXPECT_TRUE(mine.Stage().IsActive());
  EXPECT_EQ(mine.Stage().CurrentPercent(), 0.0f);
  EXPECT_FALSE(mine.Stage().GetGameObject().FindChild("BuildingMineVFX")->ActiveSelf());
  mine.cell->OnPointerClick();
  EXPECT_FALSE(Testing::Widget(*mine.cell).IsBuildMineButtonShown()) << "the mine is no longer offered";

  mine.Place();
  // One worker does 9 of the 90 seconds, which is 0.1. The ten seconds without a worker added
  // nothing.
  mine.level.RunSeconds(9.0f);
  EXPECT_FLOAT_EQ(mine.Stage().CurrentPercent(), 0.1f);
  EXPECT_TRUE(mine.Stage().GetGameObject().FindChild("BuildingMineVFX")->ActiveSelf());
}

TEST(BuildingMineState, AWorkerArrivingWhileTheMineIsBuiltGoesStraightToHisWorkPoint) {
  Mine mine(1);
  mine.Buy();
  mine.level.RunFrames(2);
  ASSERT_LT(mine.Stage().CurrentPercent(), 0.01f) << "far short of any point's percent";
  // The digger is the cell's first worker and stands at the front, so the newcomer, as the second,
  // gets the first work point.
  Worker& newcomer = mine.Place();
  mine.level.RunFrames(1);
  EXPECT_EQ(newcomer.GetTransform().Position(), mine.WorkPoint(0));
}

// Points are never given back while the mine is built: a worker who leaves keeps his, and one
// beyond the points stays where he was dropped, however many leave.
TEST(BuildingMineState, AWorkerBeyondTheWorkPointsGetsNoneEvenAfterAnotherLeaves) {
  Mine mine(1);
  // The digger already counts as the cell's first worker, so `first` is its second. He and the
  // next two take the three work points, and `extra` is left without one.
  Worker& first = mine.Place();
  mine.Place();
  mine.Place();
  Worker& extra = mine.Place();
  const glm::vec3 dropped{0.3f, 0.2f, 0.0f};
  // A spot that is none of the work points, so it shows whether the stage moves him at all.
  extra.GetTransform().SetPosition(dropped);
  mine.Buy();
  mine.level.RunFrames(2);
  EXPECT_EQ(first.GetTransform().Position(), mine.WorkPoint(0));
  EXPECT_EQ(extra.GetTransform().Position(), dropped);

  mine.cell->RemovePlaceWorker(first);
  mine.level.RunFrames(2);
  EXPECT_EQ(extra.GetTransform().Position(), dropped) << "the point of the one who left stays his";
  // Moved off his point before he returns, so that standing on it again can only come from the
  // stage placing him there.
  first.GetTransform().SetPosition(dropped);
  ASSERT_TRUE(mine.cell->TryPlaceWorker(first));
  mine.level.RunFrames(1);
  EXPECT_EQ(first.GetTransform().Position(), mine.WorkPoint(0)) << "back, he finds his own point";
}

// The first worker stands at the front at the cell's floor, turned by the stage's rotation, but
// at his own depth (the tunnel puts him at its buffer points' depth).
TEST(BuildingMineState, TheFirstWorkerKeepsHisOwnDepthAtTheFront) {
  Mine mine(1);
  Worker& first = mine.cell->Workers().front().Get();
  Engine::Transform& transform = first.GetTransform();
  // Far from the front in X and Y, with a depth of his own: the stage must overwrite the first two
  // and leave Z at 0.75.
  transform.SetPosition({5.0f, 5.0f, 0.75f});
  mine.Buy();
  mine.level.RunSeconds(9.0f);
  const glm::vec3 at = transform.Position();
  EXPECT_EQ(at.z, 0.75f);
  EXPECT_FLOAT_EQ(at.y, mine.cell->GetTransform().Position().y - 0.7f);
  EXPECT_LE(at.x, mine.Stage().GetTransform().Position().x + 1.6f);
  EXPECT_LT(at.x, 5.0f);
  const glm::quat turned = Engine::Transform::EulerToQuaternion({0.0f, 90.0f, 0.0f});
  // A quaternion and its negative describe the same rotation, so the absolute dot product is
  // compared: it is 1 when the two orientations agree.
  EXPECT_NEAR(glm::abs(glm::dot(transform.Rotation(), turned)), 1.0f, 1e-6f);
}

}  // namespace
}  // namespace Orvane::Testing
