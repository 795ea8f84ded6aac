/*
 * Drives tweens through whole scene frames, to check what the SceneTweens calls read, write and
 * leave behind. A fixture builds one child object with a rect transform and a canvas group; tests
 * start tweens on it, run frames of chosen lengths and read the values back. The later tests cover
 * a target destroyed mid-run and tasks whose tween completes, is killed, or is no longer waited
 * for.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/async/Task.h"
#include "engine/tween/SceneTweens.h"
#include "engine/tween/WaitForTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Orvane::Engine {
namespace {

// A tween's value read back at a moment of its one-second run.
struct Sample {
  const char* tween;
  float seconds;
  float expected;
};

class SceneTweensTest : public testing::Test {
 protected:
  SceneTweensTest() {
    GameObject& parent = scene.CreateObject("Parent");
    // The parent's offset keeps world and local positions apart: the world move runs from 100 to
    // 110, while the child's local x only goes from 0 to 10.
    parent.GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
    object = &parent.CreateChild("Child");
    element = &object->AddComponent<UI::RectTransform>();
    group = &object->AddComponent<UI::CanvasGroup>();
  }
  // Starts the named tween and returns how to read the value it drives.
  std::function<float()> Start(const std::string& name) {
    Transform& t = object->GetTransform();
    if (name == "move") {
      SceneTweens::Move(t, {110.0f, 0.0f, 0.0f}, 1.0f);
      return [&t] { return t.Position().x; };
    }
    if (name == "local move") {
      SceneTweens::LocalMove(t, {0.0f, 20.0f, 0.0f}, 1.0f, Ease::InQuad);
      return [&t] { return t.LocalPosition().y; };
    }
    if (name == "anchored move") {
      SceneTweens::AnchoredMove(*element, {40.0f, 0.0f}, 1.0f);
      return [this] { return element->AnchoredPosition().x; };
    }
    if (name == "fade") {
      SceneTweens::Fade(*group, 0.0f, 1.0f);
      return [this] { return group->Alpha(); };
    }
    SceneTweens::PunchScale(t, {1.0f, 1.0f, 1.0f}, 1.0f, 10, 1.0f);
    return [&t] { return t.LocalScale().x; };
  }

  // Members are built in this order, so the world must stay above the scene reference bound from
  // it.
  World world;

  Scene& scene = world.GetScene();
  GameObject* object = nullptr;
  UI::RectTransform* element = nullptr;
  UI::CanvasGroup* group = nullptr;
};

TEST_F(SceneTweensTest, EachTweenHasItsValueAtTheChosenTimes) {
  const std::vector<Sample> table = {
      {"move", 0.25f, 102.5f},         {"move", 1.0f, 110.0f}, {"local move", 0.5f, 5.0f}, {"local move", 1.0f, 20.0f},
      {"anchored move", 0.75f, 30.0f}, {"fade", 0.5f, 0.5f},   {"fade", 2.0f, 0.0f},       {"punch", 1.0f, 1.0f},
  };
  for (const Sample& sample : table) {
    // The start values are put back because the samples share one object and tweens run from where
    // the target stands: the in-quad local move gives 0.5 * 0.5 * 20 = 5 only from 0.
    object->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    object->GetTransform().SetLocalScale(glm::vec3(1.0f));
    element->SetAnchoredPosition(glm::vec2(0.0f));
    group->SetAlpha(1.0f);
    const std::function<float()> read = Start(sample.tween);
    scene.RunFrame(sample.seconds);
    EXPECT_NEAR(read(), sample.expected, 1e-4f) << sample.tween << " at " << sample.seconds;
    // A sample taken before one second leaves its tween running, and it would go on writing during
    // the next sample's frame.
    scene.Tweens().KillAll();
  }
}

TEST_F(SceneTweensTest, APunchMovesTheScaleAwayAndEndsExactlyOnItsStart) {
  object->GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
  const Tween punch = SceneTweens::PunchScale(object->GetTransform(), {0.5f, 0.5f, 0.0f}, 1.0f, 4, 0.5f);
  scene.RunFrame(0.1f);
  EXPECT_NE(object->GetTransform().LocalScale().x, 2.0f);
  EXPECT_EQ(object->GetTransform().LocalScale().z, 2.0f);
  scene.Tweens().Complete(punch);
  EXPECT_EQ(object->GetTransform().LocalScale(), glm::vec3(2.0f));
}

TEST_F(SceneTweensTest, ATweenDiesWithItsTarget) {
  const Tween move = SceneTweens::Move(object->GetTransform(), {0.0f, 0.0f, 0.0f}, 1.0f);
  scene.Destroy(*object);
  scene.RunFrame(0.1f);  // destroyed at the end of this frame
  scene.RunFrame(0.1f);
  EXPECT_FALSE(scene.Tweens().IsActive(move));
}

// Logs only once the wait returns, so a cancelled wait leaves no entry. The runner and the log are
// held by reference and must outlive the suspended task.
Task<> AwaitTween(TweenRunner& runner, Tween tween, CancellationToken token, std::vector<std::string>& log) {
  const TweenEnd end = co_await WaitForTween(runner, tween, Timing::Early, token);
  log.push_back(end == TweenEnd::Completed ? "completed" : "killed");
}

TEST_F(SceneTweensTest, AWaitingTaskResumesAfterTheTweenEndsAndACancelledOneUnlinksQuietly) {
  std::vector<std::string> log;
  const Tween first = SceneTweens::Fade(*group, 0.0f, 0.5f);
  AwaitTween(scene.Tweens(), first, {}, log).Forget();
  scene.RunFrame(0.3f);
  EXPECT_TRUE(log.empty());
  scene.RunFrame(0.3f);  // ends in the tween phase
  // The task asks to resume at Timing::Early, so another short frame runs before the log is read.
  scene.RunFrame(0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"completed"}));

  CancellationTokenSource source;
  const Tween second = SceneTweens::Fade(*group, 1.0f, 0.5f);
  AwaitTween(scene.Tweens(), second, source.Token(), log).Forget();
  source.Cancel();
  scene.RunFrame(0.01f);
  // Together with the frame before, this outlasts the half-second fade, so a waiter still linked
  // would have logged a second entry.
  scene.RunFrame(1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"completed"}));
  EXPECT_FALSE(scene.Tweens().IsActive(second));

  const Tween third = SceneTweens::Fade(*group, 0.0f, 0.5f);
  AwaitTween(scene.Tweens(), third, {}, log).Forget();
  scene.Tweens().Kill(third);
  scene.RunFrame(0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"completed", "killed"}));
}

}  // namespace
}  // namespace Orvane::Engine
