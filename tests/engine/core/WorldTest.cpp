/*
 * Creates and drops worlds to check the global state tied to them: the current world, scene and
 * task scheduler, and the clock. Inner blocks end one world before the checks or the next world
 * that follow it. A second world made while the first lives must throw and leave the first one
 * current.
 */
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Time.h"

namespace Orvane::Engine {
namespace {

TEST(World, MakingOneMakesItsSceneAndSchedulerCurrentAndDroppingItClearsThemAndEndsItsObjects) {
  // Declared outside the block so that it outlives the world and can show that the object ended
  // with it.
  Handle<GameObject> cell;
  {
    World world;
    EXPECT_EQ(World::Current(), &world);
    EXPECT_EQ(Scene::Current(), &world.GetScene());
    EXPECT_EQ(TaskScheduler::CurrentOrNull(), &world.Tasks());
    cell = world.GetScene().CreateObject("Cell");
    ASSERT_NE(cell.TryGet(), nullptr);
  }
  EXPECT_EQ(World::Current(), nullptr);
  EXPECT_EQ(Scene::Current(), nullptr);
  EXPECT_EQ(TaskScheduler::CurrentOrNull(), nullptr);
  EXPECT_EQ(cell.TryGet(), nullptr);
}

TEST(World, EachNewWorldStartsAFreshClockWhateverTheLastOneLeft) {
  {
    World world;
    Time::SetTimeScale(3.0f);
    world.GetScene().RunFrame(0.5f);
    world.GetScene().RunFrame(0.5f);
    EXPECT_EQ(Time::FrameCount(), 2u);
    // Two frames of 0.5 at a time scale of 3 add 1.5 each, which gives 3.0.
    EXPECT_DOUBLE_EQ(Time::GameTime(), 3.0);
  }
  World next;
  EXPECT_EQ(Time::FrameCount(), 0u);
  EXPECT_DOUBLE_EQ(Time::GameTime(), 0.0);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
  next.GetScene().RunFrame(0.25f);
  // With the scale back at 1, a frame of 0.25 counts as 0.25; a leftover scale of 3 would give
  // 0.75.
  EXPECT_DOUBLE_EQ(Time::GameTime(), 0.25);
}

TEST(World, ASecondWorldWhileOneLivesIsRefusedAndTheFirstStaysCurrent) {
  World world;
  std::optional<World> second;
  try {
    // When the constructor throws, the optional stays empty, so no second world is destroyed at
    // the end of the test.
    second.emplace();
    FAIL() << "a second world was made";
  } catch (const std::logic_error& error) {
    EXPECT_NE(std::string(error.what()).find("a world is already running"), std::string::npos);
  }
  EXPECT_EQ(World::Current(), &world);
  EXPECT_EQ(Scene::Current(), &world.GetScene());
}

}  // namespace
}  // namespace Orvane::Engine
