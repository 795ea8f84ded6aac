/*
 * Plays a half-second scale punch on one object and checks when its callback runs and what scale
 * is left. Play takes the target, the callback and the share of the duration at which to call
 * back; the scene's frames then move it on. Each callback appends its own number to a shared list,
 * which so records both which ones ran and in what order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/PunchScaleAnimation.h"

namespace Orvane::Engine::UI {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

class PunchScaleAnimationTest : public testing::Test {
 protected:
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  Engine::Transform& root = scene.CreateObject("Gold").GetTransform();
  PunchScaleAnimation punch = [] {
    PunchScaleAnimation p;
    p.scalePunch = {0.2f, 0.2f, 0.2f};
    p.duration = 0.5f;
    return p;
  }();
  std::vector<int> calls;
};

TEST_F(PunchScaleAnimationTest, PositionZeroCallsBackInsideTheCallThatStartsThePunch) {
  punch.Play(
      root, [this] { calls.push_back(1); }, 0.0f);
  EXPECT_EQ(calls, std::vector<int>{1});
  EXPECT_TRUE(punch.IsPlaying());
}

TEST_F(PunchScaleAnimationTest, TheCallbackWaitsForItsShareOfTheDuration) {
  punch.Play(
      root, [this] { calls.push_back(1); }, 0.5f);
  for (int i = 0; i < 14; ++i) scene.RunFrame(FRAME);  // 0.233 s played, checked next frame
  EXPECT_TRUE(calls.empty());
  // The callback is due at 0.5 x 0.5 s = 0.25 s, which is 15 frames. The check follows a frame
  // later, so a 16th is run.
  scene.RunFrame(FRAME);
  scene.RunFrame(FRAME);
  EXPECT_EQ(calls, std::vector<int>{1});
}

TEST_F(PunchScaleAnimationTest, ANewPunchCompletesTheRunningOneWhosePendingCallbackFiresOnTheNextCheck) {
  punch.Play(
      root, [this] { calls.push_back(1); }, 1.0f);
  scene.RunFrame(FRAME);
  punch.Play(
      root, [this] { calls.push_back(2); }, 1.0f);
  EXPECT_EQ(root.LocalScale(), glm::vec3(1.0f)) << "the first punch jumped back to its start";
  scene.RunFrame(FRAME);
  EXPECT_EQ(calls, std::vector<int>{1});
  punch.ForceComplete();
  scene.RunFrame(FRAME);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  EXPECT_EQ(root.LocalScale(), glm::vec3(1.0f));
}

}  // namespace
}  // namespace Orvane::Engine::UI
