#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/work_cells/common/OpenerBackground.h"
#include "game/work_cells/working_cells/BuildTunnelState.h"
#include "game/work_cells/working_cells/ReadyTunnelState.h"
#include "support/game/CellLevel.h"

namespace Orvane::Testing {
namespace {

using Game::WorkCells::WorkingCell;

struct Shaft {
  explicit Shaft(int tunnelSeconds) {
    level.AddStorehouse({0, 1});
    cell = &level.AddWorkingCell(
        {0, 0}, "{WorkingCell.secondsOpeningTunnelByOneWorker: " + std::to_string(tunnelSeconds) + "}");
    level.Compose();
    level.RunFrames(1);
  }
  Game::Workers::Worker& Place() {
    auto& worker = level.AddWorker();
    EXPECT_TRUE(cell->TryPlaceWorker(worker));
    return worker;
  }
  // Where the stage's point `path` ("WorkersPositions/Point_0", "BufferPoints/Point_1") stands now.
  glm::vec3 PointAt(const std::string& path) const {
    return cell->BuildTunnelState().GetGameObject().FindChild(path)->GetTransform().Position();
  }
  CellLevel level;
  WorkingCell* cell = nullptr;
};

// The time is 60 s divided by the workers: 60, 20 and 15 s for one, three and four of them.
TEST(BuildTunnelState, CompletesAfterTheTunnelTimeDividedByTheWorkers) {
  struct Case {
    int workers;
    float seconds;
  };
  for (const Case c : {Case{1, 60.0f}, Case{3, 20.0f}, Case{4, 15.0f}}) {
    SCOPED_TRACE(c.workers);
    Shaft shaft(60);
    for (int i = 0; i < c.workers; ++i) shaft.Place();
    // Stopping one frame short and then running that frame pins completion to an exact frame, so
    // finishing too early fails as well as finishing too late.
    shaft.level.RunSeconds(c.seconds - CellLevel::FRAME);
    EXPECT_FALSE(shaft.cell->BuildTunnelState().IsCompleted());
    EXPECT_FALSE(shaft.cell->ReadyTunnelState().IsReadyTunnel());
    shaft.level.RunFrames(1);
    EXPECT_TRUE(shaft.cell->BuildTunnelState().IsCompleted());
    EXPECT_FALSE(shaft.cell->BuildTunnelState().IsActive());
    EXPECT_TRUE(shaft.cell->BuildTunnelState().IsBuildingInProgress()) << "stays set for good";
    EXPECT_TRUE(shaft.cell->ReadyTunnelState().IsReadyTunnel()) << "in the same frame";
    EXPECT_TRUE(shaft.cell->ReadyTunnelState().IsActive());
  }
}

// One worker digs half in 30 s, and the 10 s without anyone change nothing. Two workers then dig
// 2/60 per second, so the remaining half takes 15 s.
TEST(BuildTunnelState, KeepsItsProgressWhileNoWorkerDigsAndSpeedsUpWithMore) {
  Shaft shaft(60);
  auto& first = shaft.Place();
  const auto& tunnel = shaft.cell->BuildTunnelState();
  shaft.level.RunSeconds(30.0f);
  EXPECT_FLOAT_EQ(tunnel.CurrentPercent(), 0.5f);
  shaft.cell->RemovePlaceWorker(first);
  shaft.level.RunSeconds(10.0f);
  EXPECT_FLOAT_EQ(tunnel.CurrentPercent(), 0.5f);
  EXPECT_TRUE(tunnel.IsBuildingInProgress());
  shaft.Place();
  shaft.Place();
  shaft.level.RunSeconds(15.0f - CellLevel::FRAME);
  EXPECT_FALSE(tunnel.IsCompleted());
  shaft.level.RunFrames(1);
  EXPECT_TRUE(tunnel.IsCompleted());
}

TEST(BuildTunnelState, AnotherWorkerWaitsOnABufferPointUntilTheOpeningReachesItsWorkPoint) {
  // Two workers dig a 10 s tunnel: 0.2 of it per second. The second worker's work point lies at
  // percent 0.4 of the tunnel, reached after 2 s.
  Shaft shaft(10);
  auto& digger = shaft.Place();
  auto& waiting = shaft.Place();
  const auto& tunnelObject = shaft.cell->BuildTunnelState().GetGameObject();
  const glm::vec3 workPoint = tunnelObject.FindChild("WorkersPositions/Point_0")->GetTransform().Position();
  const auto* buffer = tunnelObject.FindChild("BufferPoints/Point_0");

  // One frame before 2 s the opening is just under 2 x 0.2 = 0.4, so the second worker must still
  // be on his buffer point; the next frame takes him to his work point.
  shaft.level.RunSeconds(2.0f - CellLevel::FRAME);
  EXPECT_LT(shaft.cell->BuildTunnelState().CurrentPercent(), 0.4f);
  EXPECT_EQ(waiting.GetTransform().Position(), buffer->GetTransform().Position());
  EXPECT_NE(waiting.GetTransform().Position(), workPoint);

  shaft.level.RunFrames(1);
  EXPECT_EQ(waiting.GetTransform().Position(), workPoint);

  // The first worker digs at the front, never beyond the stage's X plus its limit.
  const float limit = tunnelObject.GetTransform().Position().x + 4.0f * 0.4f;
  // At 4 s the opening stands at 0.8, yet the digger's X may be at most 1.6 beyond the stage's
  // own.
  shaft.level.RunSeconds(2.0f);
  EXPECT_LE(digger.GetTransform().Position().x, limit);
  EXPECT_TRUE(tunnelObject.FindChild("OpeningTunnelVFX")->ActiveSelf());
}

TEST(BuildTunnelState, WorkersBeyondTheBufferPointsShareTheLastListedOne) {
  Shaft shaft(1000);
  shaft.Place();  // digs at the front
  std::vector<Game::Workers::Worker*> others;
  others.reserve(6);
  for (int i = 0; i < 6; ++i) others.push_back(&shaft.Place());  // 3 work points, 2 buffer points
  shaft.level.RunFrames(2);
  const auto& tunnelObject = shaft.cell->BuildTunnelState().GetGameObject();
  const glm::vec3 buffer0 = tunnelObject.FindChild("BufferPoints/Point_0")->GetTransform().Position();
  const glm::vec3 buffer1 = tunnelObject.FindChild("BufferPoints/Point_1")->GetTransform().Position();
  std::vector<glm::vec3> positions;
  positions.reserve(others.size());
  for (auto* worker : others) positions.push_back(worker->GetTransform().Position());
  EXPECT_EQ(positions, (std::vector<glm::vec3>{buffer0, buffer1, buffer1, buffer1, buffer1, buffer1}));
}

// The cell's second worker becomes its first when the first leaves: he digs at the front from
// then on, and the work and buffer points he took as the second stay his while he stays.
TEST(BuildTunnelState, WhenTheFirstWorkerLeavesTheNextDigsAtTheFrontAndKeepsHisPoints) {
  Shaft shaft(100);
  auto& digger = shaft.Place();
  auto& second = shaft.Place();
  shaft.level.RunFrames(1);
  ASSERT_EQ(second.GetTransform().Position(), shaft.PointAt("BufferPoints/Point_0"));

  shaft.cell->RemovePlaceWorker(digger);
  shaft.level.RunFrames(1);
  const auto& tunnelObject = shaft.cell->BuildTunnelState().GetGameObject();
  const float front = tunnelObject.FindChild("OpenerBackground")
                          ->GetComponent<Game::WorkCells::Common::OpenerBackground>()
                          ->MinerXPosition();
  const glm::vec3 at = second.GetTransform().Position();
  EXPECT_EQ(at.x, std::min(front, tunnelObject.GetTransform().Position().x + 1.6f));
  EXPECT_FLOAT_EQ(at.y, shaft.cell->GetTransform().Position().y - 0.7f);
  EXPECT_EQ(at.z, tunnelObject.FindChild("BufferPoints")->GetTransform().Position().z);

  // A newcomer finds the lowest points taken: he waits on the second buffer point and works on
  // the second work point (percent 0.65) once the opening reaches it.
  auto& newcomer = shaft.Place();
  shaft.level.RunFrames(1);
  EXPECT_EQ(newcomer.GetTransform().Position(), shaft.PointAt("BufferPoints/Point_1"));
  while (shaft.cell->BuildTunnelState().CurrentPercent() < 0.65f) shaft.level.RunFrames(1);
  EXPECT_EQ(newcomer.GetTransform().Position(), shaft.PointAt("WorkersPositions/Point_1"));
}

// A worker taken out of the cell gives his points back on the stage's next update; the next
// newcomer takes them, the lowest free first.
TEST(BuildTunnelState, AWorkerWhoLeavesFreesHisPointsForTheNextNewcomer) {
  Shaft shaft(100);
  shaft.Place();  // digs at the front
  auto& leaving = shaft.Place();
  shaft.Place();
  shaft.level.RunFrames(1);
  ASSERT_EQ(leaving.GetTransform().Position(), shaft.PointAt("BufferPoints/Point_0"));
  shaft.cell->RemovePlaceWorker(leaving);
  shaft.level.RunFrames(1);

  auto& newcomer = shaft.Place();
  shaft.level.RunFrames(1);
  EXPECT_EQ(newcomer.GetTransform().Position(), shaft.PointAt("BufferPoints/Point_0"));
  while (shaft.cell->BuildTunnelState().CurrentPercent() < 0.4f) shaft.level.RunFrames(1);
  EXPECT_EQ(newcomer.GetTransform().Position(), shaft.PointAt("WorkersPositions/Point_0"));
}

}  // namespace
}  // namespace Orvane::Testing
