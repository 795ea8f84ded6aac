#include <gtest/gtest.h>

#include <vector>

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
  CellLevel level;
  WorkingCell* cell = nullptr;
};

TEST(BuildTunnelState, CompletesAfterTheTunnelTimeDividedByTheWorkers) {
  struct Case {
    int workers;
    float seconds;
  };
  for (const Case c : {Case{1, 60.0f}, Case{3, 20.0f}, Case{4, 15.0f}}) {
    SCOPED_TRACE(c.workers);
    Shaft shaft(60);
    for (int i = 0; i < c.workers; ++i) shaft.Place();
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

  shaft.level.RunSeconds(2.0f - CellLevel::FRAME);
  EXPECT_LT(shaft.cell->BuildTunnelState().CurrentPercent(), 0.4f);
  EXPECT_EQ(waiting.GetTransform().Position(), buffer->GetTransform().Position());
  EXPECT_NE(waiting.GetTransform().Position(), workPoint);

  shaft.level.RunFrames(1);
  EXPECT_EQ(waiting.GetTransform().Position(), workPoint);

  // The first worker digs at the front, never beyond the stage's X plus its limit.
  const float limit = tunnelObject.GetTransform().Position().x + 4.0f * 0.4f;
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

}  // namespace
}  // namespace Orvane::Testing
