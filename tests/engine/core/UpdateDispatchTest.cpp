/*
 * Runs frames on a scene and counts how often behaviours are started and updated. A shared
 * counting base does the bookkeeping, and its subclasses override one query each to opt out of
 * updates or to be left out while presentation is paused. Both tests put an ordinary counter on
 * the same object, so a missing update can be told from a frame that did not run.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Orvane::Engine::Testing {
namespace {

class Counting : public Behaviour {
 public:
  int starts = 0;
  int updates = 0;

 protected:
  void Start() override { ++starts; }
  void Update() override { ++updates; }
};

// The counters are inherited unchanged, so a single stray update would show as a count above zero.
class Quiet : public Counting {
 protected:
  bool WantsUpdate() const override { return false; }
};

class Presenting : public Counting {
 protected:
  bool OnlyPresents() const override { return true; }
};

TEST(UpdateDispatch, ABehaviourThatWantsNoUpdateStartsButIsNeverUpdated) {
  World world;
  Scene& scene = world.GetScene();
  GameObject& object = scene.CreateObject("Both");
  Counting& counting = object.AddComponent<Counting>();
  Quiet& quiet = object.AddComponent<Quiet>();
  for (int i = 0; i < 3; ++i) scene.RunFrame(1.0f / 60.0f);
  EXPECT_EQ(counting.starts, 1);
  EXPECT_EQ(counting.updates, 3);
  EXPECT_EQ(quiet.starts, 1);
  EXPECT_EQ(quiet.updates, 0);
}

TEST(UpdateDispatch, WhileThePresentationIsPausedOnlyBehavioursThatPresentAreLeftOutAndTheyComeBackAtTheNextFrame) {
  World world;
  Scene& scene = world.GetScene();
  GameObject& object = scene.CreateObject("Both");
  Counting& counting = object.AddComponent<Counting>();
  Presenting& presenting = object.AddComponent<Presenting>();
  struct Step {
    bool paused;
    int frames;
    int countingUpdates;  // after the step
    int presentingUpdates;
  };
  // A presenting behaviour created while paused still starts with the first frame.
  scene.SetPresentationPaused(true);
  // The expected counts are running totals. The ordinary counter gains every frame, 4, 5, 7 and 9,
  // while the presenting one gains only in the unpaused steps: 0, then 1, still 1, then 3. Updates
  // missed during a pause are not made up later.
  const Step steps[] = {{true, 4, 4, 0}, {false, 1, 5, 1}, {true, 2, 7, 1}, {false, 2, 9, 3}};
  for (const Step& step : steps) {
    scene.SetPresentationPaused(step.paused);
    for (int i = 0; i < step.frames; ++i) scene.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(scene.PresentationPaused(), step.paused);
    EXPECT_EQ(presenting.starts, 1);
    EXPECT_EQ(counting.updates, step.countingUpdates);
    EXPECT_EQ(presenting.updates, step.presentingUpdates);
  }
}

}  // namespace
}  // namespace Orvane::Engine::Testing
