/*
 * Runs a component that hides its object on the first update and shows it again after a delay in
 * game time. The fixture sets the delay before activating the object, and each test steps whole
 * frames to either side of the expected reveal. The number of waiting scene tasks shows whether a
 * wait was left behind.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/Time.h"
#include "support/LogCapture.h"
#include "support/Settings.h"
#include "utils/DelayToShowObject.h"

namespace Orvane::Utils {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

class DelayedReveal : public ::testing::Test {
 protected:
  void SetUp() override {
    object = &scene.CreateObject("Sign");
    // Inactive while the component is added, so the delay is set before its first update can run.
    object->SetActive(false);
    // First updated in frame 1 (game time 1/60 s), so shown in the first frame whose game time
    // reaches 1/60 + 0.105 s: frame 8.
    Orvane::Testing::Setting<float>(object->AddComponent<DelayToShowObject>(), "delaySecond") = 0.105f;
    object->SetActive(true);
  }

  Engine::World world;

  Engine::Scene& scene = world.GetScene();
  Engine::GameObject* object = nullptr;
};

TEST_F(DelayedReveal, HidesTheObjectOnItsFirstUpdateAndShowsItOnceTheDelayHasPassed) {
  EXPECT_TRUE(object->ActiveSelf());
  scene.RunFrame(FRAME);
  EXPECT_FALSE(object->ActiveSelf());
  // Frame 7 is at 0.1167 s, just short of the 0.1217 s at which the object is due; frame 8, at
  // 0.1333 s, passes it.
  for (int frame = 2; frame <= 7; ++frame) scene.RunFrame(FRAME);
  EXPECT_FALSE(object->ActiveSelf());
  scene.RunFrame(FRAME);
  EXPECT_TRUE(object->ActiveSelf());
}

TEST_F(DelayedReveal, RevealsOnlyOnceEvenWhenTheObjectIsShownAgainLater) {
  for (int frame = 1; frame <= 8; ++frame) scene.RunFrame(FRAME);
  ASSERT_TRUE(object->ActiveSelf());
  object->SetActive(false);
  object->SetActive(true);
  for (int frame = 0; frame < 30; ++frame) scene.RunFrame(FRAME);
  EXPECT_TRUE(object->ActiveSelf());
  // The finished wait must not remain, nor may showing the object again leave a new one.
  EXPECT_EQ(scene.Tasks().WaitingCount(), 0u);
}

TEST_F(DelayedReveal, TheDelayCountsScaledGameTime) {
  Engine::Time::SetTimeScale(0.5f);
  // Game time runs at 1/120 s a frame: first update at 1/120, shown once it reaches 1/120 + 0.105.
  for (int frame = 1; frame <= 13; ++frame) scene.RunFrame(FRAME);
  EXPECT_FALSE(object->ActiveSelf());
  scene.RunFrame(FRAME);
  EXPECT_TRUE(object->ActiveSelf());
}

TEST_F(DelayedReveal, DestroyingTheObjectDuringTheDelayEndsTheWaitSilently) {
  Orvane::Testing::LogCapture log;
  Engine::GameObject& parent = scene.CreateObject("Board");
  // The parent outlives the object, so its child count can still be read after the destruction.
  object->SetParent(&parent);
  // This frame hides the object and starts the wait, so the destruction falls within the delay.
  scene.RunFrame(FRAME);
  scene.Destroy(*object);
  // Half a second, well past the 0.105 s delay, so a wait that survived would have come due.
  for (int frame = 0; frame < 30; ++frame) scene.RunFrame(FRAME);
  EXPECT_EQ(parent.ChildCount(), 0u);
  EXPECT_EQ(scene.Tasks().WaitingCount(), 0u);
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace Orvane::Utils
