/*
 * Checks how a manager's load is shown, as a short text on a label and as the height of a heap.
 * The fixture builds a unit with both children and hands them to the display; one test then runs a
 * table of loads through the same display.
 */
#include "game/workers/manager/ManagerLoadDisplay.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/scene_render/TextRenderer.h"

namespace Orvane::Game::Workers::Manager {
namespace {

class LoadDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::GameObject& unit = scene.CreateObject("Manager");
    label = &unit.CreateChild("Load").AddComponent<Engine::TextRenderer>();
    heap = &unit.CreateChild("Heap");
    // The width differs from the height, so a change to the wrong axis would show. The height of
    // 0.5 is what a full load must give.
    heap->GetTransform().SetLocalScale({2.0f, 0.5f, 1.0f});
    display = &unit.AddComponent<ManagerLoadDisplay>();
    display->settings = {{}, *label, heap->GetTransform(), 100'000};
  }

  Engine::World world;

  Engine::Scene& scene = world.GetScene();
  Engine::TextRenderer* label = nullptr;
  Engine::GameObject* heap = nullptr;
  ManagerLoadDisplay* display = nullptr;
};

TEST_F(LoadDisplay, ShowsTheLoadAsShortTextAndAsAShareOfTheHeapsRestHeight) {
  struct Case {
    int amount, capacity;
    const char* text;
    float heapHeight;
    bool heapShown;
  };
  // Height is 0.5 times amount over capacity: 10 of 40 gives 0.125, and 60 of 40 stops at 0.5. A
  // capacity of 0 gives height 0 without a division fault, yet the heap stays active because the
  // load is not 0.
  const Case cases[] = {
      {0, 50, "0", 0.0f, false},
      {10, 40, "10", 0.125f, true},
      {40, 40, "40", 0.5f, true},
      {60, 40, "60", 0.5f, true},
      {5, 0, "5", 0.0f, true},
      {99'999, 1644006181, "99,999", 0.5f * (99'999.0f / 1644006181.0f), true},
      {403272, 1644006181, "403K", 0.5f * (403272.0f / 1644006181.0f), true},
  };
  for (const Case& c : cases) {
    // One display serves all rows, so the share must be taken from the height remembered at rest.
    // Scaling the current height would leave it at 0 after the first row.
    display->Show(c.amount, c.capacity);
    EXPECT_EQ(label->Text(), c.text);
    EXPECT_FLOAT_EQ(heap->GetTransform().LocalScale().y, c.heapHeight) << c.text;
    EXPECT_FLOAT_EQ(heap->GetTransform().LocalScale().x, 2.0f) << c.text;
    EXPECT_EQ(heap->ActiveSelf(), c.heapShown) << c.text;
  }
}

}  // namespace
}  // namespace Orvane::Game::Workers::Manager
