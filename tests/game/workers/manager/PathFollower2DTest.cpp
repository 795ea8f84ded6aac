/*
 * Checks how a follower walks a scene object along a list of points: the object jumps to the first
 * point, crosses one segment after another as frames run, and the follower fires an event at each
 * segment start and at the end. The fixture turns each event into a snapshot, so a test can
 * compare both the live state and the history. Time passes only through RunFrames, so a started
 * walk stands still until a test runs frames.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/async/Task.h"
#include "engine/core/Time.h"
#include "game/workers/manager/PathFollower2D.h"

namespace Orvane::Game::Workers::Manager {
namespace {

constexpr float FRAME = 0.25f;  // exact in binary, so segment ends fall on frame ends

struct Report {
  bool moving;
  bool horizontal;
  glm::vec3 direction;
  glm::vec3 position;
};

class PathFollower2DTest : public ::testing::Test {
 protected:
  PathFollower2DTest() {
    object = &scene.CreateObject("Unit");
    object->GetTransform().SetPosition({9.0f, 9.0f, 5.0f});
    follower.emplace(object->GetTransform());
    // The snapshot is taken inside the event, so a follower that fired before updating its flags,
    // direction or position would leave stale values in reports.
    follower->MovingStateUpdated.Subscribe([this] { reports.push_back(Now()); });
  }
  Report Now() const {
    return {follower->IsMovingByPath(), follower->IsMovingHorizontally(), follower->MovementDirection(),
            object->GetTransform().Position()};
  }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) scene.RunFrame(FRAME);
  }
  static Navigation::GraphPath PathOf(std::vector<glm::vec2> points) { return {std::move(points), 0.0f}; }

  Engine::World world;

  // Bound to the world above, so world must stay declared first. The follower, declared later, is
  // destroyed before the scene whose transform it moves.
  Engine::Scene& scene = world.GetScene();
  Engine::GameObject* object = nullptr;
  std::optional<PathFollower2D> follower;
  std::vector<Report> reports;
};

TEST_F(PathFollower2DTest, WalksAPathWithATurnAndReportsEachSegmentAtItsStartAndTheEnd) {
  follower->UpdateMovingSpeed(2.0f);
  // Right 3 (1.5 s), then up 4 (2 s).
  Engine::Task<> walk = follower->MoveByPath(PathOf({{0.0f, 0.0f}, {3.0f, 0.0f}, {3.0f, 4.0f}}));

  // Placed on the first point at once, z kept, the first segment already reported.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].position, glm::vec3(0.0f, 0.0f, 5.0f));
  EXPECT_TRUE(reports[0].moving);
  EXPECT_TRUE(reports[0].horizontal);
  EXPECT_EQ(reports[0].direction, glm::vec3(3.0f, 0.0f, 0.0f));

  struct Moment {
    int frames;  // total frames run
    bool moving;
    bool horizontal;
    glm::vec3 direction;
    glm::vec3 position;
    std::size_t reportCount;
  };
  // At speed 2 a frame covers 0.5 units: frame 2 gives x = 1, frame 6 completes the 3 units right,
  // frame 10 is 4 frames into the climb at y = 2, and frame 14 completes the 4 units up. The
  // direction is the whole segment vector, not a unit one, and drops to zero at the end.
  const std::vector<Moment> moments{
      {2, true, true, {3.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 5.0f}, 1},
      {6, true, false, {0.0f, 4.0f, 0.0f}, {3.0f, 0.0f, 5.0f}, 2},  // the turn: the second segment started
      {10, true, false, {0.0f, 4.0f, 0.0f}, {3.0f, 2.0f, 5.0f}, 2},
      {14, false, false, {0.0f, 0.0f, 0.0f}, {3.0f, 4.0f, 5.0f}, 3},
  };
  int run = 0;
  for (const Moment& m : moments) {
    RunFrames(m.frames - run);
    run = m.frames;
    SCOPED_TRACE("after " + std::to_string(m.frames) + " frames");
    const Report now = Now();
    EXPECT_EQ(now.moving, m.moving);
    EXPECT_EQ(now.horizontal, m.horizontal);
    EXPECT_EQ(now.direction, m.direction);
    EXPECT_EQ(now.position, m.position);
    EXPECT_EQ(reports.size(), m.reportCount);
  }
  EXPECT_TRUE(walk.IsDone());
}

TEST_F(PathFollower2DTest, ASegmentLastsItsLengthOverTheSpeedEvenWhenTheSpeedChangesDuringIt) {
  follower->UpdateMovingSpeed(2.0f);
  Engine::Task<> walk = follower->MoveByPath(PathOf({{0.0f, 0.0f}, {3.0f, 4.0f}}));
  // The length is 5, so the duration is fixed at 5 / 2 = 2.5 s when the segment starts; at speed
  // 100 it would be over within the first frame.
  follower->UpdateMovingSpeed(100.0f);
  RunFrames(9);  // 2.25 s of a 2.5 s segment
  EXPECT_TRUE(follower->IsMovingByPath());
  EXPECT_FALSE(walk.IsDone());
  RunFrames(1);
  EXPECT_FALSE(follower->IsMovingByPath());
  EXPECT_EQ(object->GetTransform().Position(), glm::vec3(3.0f, 4.0f, 5.0f));
}

TEST_F(PathFollower2DTest, DiagonalAndZeroLengthSegmentsCountAsVertical) {
  // No speed is set here, so the loop below waits for the second report instead of counting
  // frames.
  Engine::Task<> walk = follower->MoveByPath(PathOf({{0.0f, 0.0f}, {2.0f, 2.0f}, {2.0f, 2.0f}}));
  EXPECT_FALSE(follower->IsMovingHorizontally());
  EXPECT_EQ(follower->MovementDirection(), glm::vec3(2.0f, 2.0f, 0.0f));
  while (reports.size() < 2) RunFrames(1);
  EXPECT_TRUE(reports[1].moving);
  EXPECT_FALSE(reports[1].horizontal);
  EXPECT_EQ(reports[1].direction, glm::vec3(0.0f));
  EXPECT_FALSE(walk.IsDone());
  RunFrames(1);  // the empty segment ends on the next tween step
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_FALSE(reports[2].moving);
  EXPECT_TRUE(walk.IsDone());
}

TEST_F(PathFollower2DTest, ASecondWalkDuringAWalkIsIgnored) {
  Engine::Task<> walk = follower->MoveByPath(PathOf({{0.0f, 0.0f}, {1.0f, 0.0f}}));
  Engine::Task<> second = follower->MoveByPath(PathOf({{7.0f, 7.0f}, {8.0f, 7.0f}}));
  // The ignored call returns a finished task and fires no event, so whoever awaits it goes on at
  // once while the first walk keeps its target.
  EXPECT_TRUE(second.IsDone());
  EXPECT_EQ(reports.size(), 1u);
  RunFrames(4);
  EXPECT_EQ(object->GetTransform().Position(), glm::vec3(1.0f, 0.0f, 5.0f));
}

TEST_F(PathFollower2DTest, ASinglePointPathPlacesTheUnitAndResetsOnce) {
  Engine::Task<> walk = follower->MoveByPath(PathOf({{4.0f, -1.0f}}));
  EXPECT_TRUE(walk.IsDone());
  // With no segment to cross, the walk finishes inside the call; the one report is the final
  // reset, sent after the object was placed.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_FALSE(reports[0].moving);
  EXPECT_EQ(reports[0].position, glm::vec3(4.0f, -1.0f, 5.0f));
}

// Awaiting the walk rethrows what it threw, which brings the out_of_range to the handler. The
// follower and failure are held by reference, so both must outlive the returned task.
Engine::Task<> AwaitWalk(PathFollower2D& follower, Navigation::GraphPath path, std::string& failure) {
  try {
    co_await follower.MoveByPath(std::move(path));
  } catch (const std::out_of_range& error) {
    failure = error.what();
  }
}

TEST_F(PathFollower2DTest, AnEmptyPathFailsBeforeAnythingMoves) {
  std::string failure;
  Engine::Task<> walk = AwaitWalk(*follower, Navigation::GraphPath{}, failure);
  EXPECT_FALSE(failure.empty());
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(object->GetTransform().Position(), glm::vec3(9.0f, 9.0f, 5.0f));
}

TEST_F(PathFollower2DTest, StoppingEndsTheWalkWhereItStands) {
  follower->UpdateMovingSpeed(1.0f);
  Engine::Task<> walk = follower->MoveByPath(PathOf({{0.0f, 0.0f}, {4.0f, 0.0f}}));
  RunFrames(4);
  follower->Stop();
  EXPECT_TRUE(walk.IsDone());
  // At speed 1 the first 4 frames reach x = 1; a tween left running would reach x = 2 in these 4.
  RunFrames(4);
  EXPECT_EQ(object->GetTransform().Position(), glm::vec3(1.0f, 0.0f, 5.0f));
}

}  // namespace
}  // namespace Orvane::Game::Workers::Manager
