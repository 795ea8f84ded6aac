/*
 * Checks that the state dump of a scene counts the tasks still waiting and the tweens still
 * playing. The counts are taken from the written JSON at three moments: before any work, after
 * starting two tasks and a tween, and after enough frames for all of them to end.
 */
#include <gtest/gtest.h>

#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "support/Json.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/persist/StateDump.h"
#include "engine/async/Task.h"
#include "engine/tween/SceneTweens.h"

namespace Orvane::Engine {
namespace {

// Holds a reference to the flag across the wait, so the caller's variable must outlive the task.
Task<void> WaitFor(const bool& go) {
  co_await WaitUntil([&go] { return go; });
}

using Counts = std::pair<std::int64_t, std::int64_t>;

TEST(SchedulingDump, CountsWaitingTasksAndPlayingTweensAndDropsThemWhenTheyEnd) {
  World world;
  Scene& scene = world.GetScene();
  // Done before the first task starts, so that the tasks below belong to this scene and show in
  // its dump.
  scene.Tasks().MakeCurrent();
  const auto counts = [&] {
    const Testing::Json dump = Testing::Json::parse(StateDump::Write(scene));
    return std::pair(Testing::WholeNumber(dump.at("tasks").at("waiting")),
                     Testing::WholeNumber(dump.at("tweens").at("active")));
  };
  EXPECT_EQ(counts(), Counts(0, 0));

  bool go = false;
  WaitFor(go).Forget();
  WaitFor(go).Forget();
  GameObject& mover = scene.CreateObject("Mover");
  SceneTweens::Move(mover.GetTransform(), glm::vec3(1, 0, 0), 0.05f);
  EXPECT_EQ(counts(), Counts(2, 1));

  go = true;
  // Ten frames make about 0.17 s, well past the tween's 0.05 s.
  for (int frame = 0; frame < 10; ++frame) scene.RunFrame(1.0f / 60.0f);
  EXPECT_EQ(counts(), Counts(0, 0));
}

}  // namespace
}  // namespace Orvane::Engine
