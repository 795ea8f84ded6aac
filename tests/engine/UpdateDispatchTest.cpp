/*
 * Runs a few frames on an object with two behaviours that count their own calls, one of which
 * declines updates. Declining must cost it Update only, not Start.
 */
#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/Scene.h"
#include "engine/World.h"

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

class Quiet : public Counting {
 protected:
  bool WantsUpdate() const override { return false; }
};

TEST(UpdateDispatch, ABehaviourThatWantsNoUpdateStartsButIsNeverUpdated) {
  World world;
  Scene& scene = world.GetScene();
  GameObject& object = scene.CreateObject("Both");
  Counting& counting = object.AddComponent<Counting>();
  Quiet& quiet = object.AddComponent<Quiet>();
  // Three frames give one Start for each behaviour, but three updates for Counting and none for
  // Quiet.
  for (int i = 0; i < 3; ++i) scene.RunFrame(1.0f / 60.0f);
  EXPECT_EQ(counting.starts, 1);
  EXPECT_EQ(counting.updates, 3);
  EXPECT_EQ(quiet.starts, 1);
  EXPECT_EQ(quiet.updates, 0);
}

}  // namespace
}  // namespace Orvane::Engine::Testing
