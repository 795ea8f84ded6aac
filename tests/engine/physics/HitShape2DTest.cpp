/*
 * Takes one box shape through a chain of changes and asks after each whether it lies under two
 * fixed points. The steps share one world and build on each other, so a row's expected answers
 * hold only after all the rows above it. Destruction comes last, outside the table, because
 * nothing can follow it.
 */
#include "engine/physics/HitShape2D.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Layers.h"

namespace Orvane::Engine {
namespace {

// Point queries come many to a frame and their answers are kept while nothing changes: every
// change between two queries, of the shape's transform, its parent's, its state or its life,
// shows in the next answer.
TEST(HitShape2D, EveryChangeBetweenTwoQueriesShowsInTheNextAnswer) {
  World world;
  Scene& scene = world.GetScene();
  GameObject& parent = scene.CreateObject("Parent");
  GameObject& object = parent.CreateChild("Shape");
  HitShape2D& shape = object.AddComponent<HitShape2D>();
  shape.SetBox({1.0f, 1.0f});
  const std::uint32_t mask = Layers::Bit(0);
  // True only if this shape is the sole hit. The buffer has room for four, so a shape reported
  // twice would show as a count of 2 instead of being cut off.
  const auto found = [&](glm::vec2 point) {
    std::array<HitShape2D*, 4> hits{};
    const int count = HitShape2D::OverlapPoint(point, mask, hits);
    return count == 1 && hits[0] == &shape;
  };
  const glm::vec2 origin{0.0f, 0.0f};
  const glm::vec2 right{3.0f, 0.0f};
  struct Step {
    const char* change;
    // Plain function pointers are enough because the lambdas capture nothing and get the objects
    // as arguments.
    void (*apply)(GameObject& parent, GameObject& object, HitShape2D& shape);
    bool atOrigin;
    bool atRight;
  };
  // The first two rows change nothing, so the second asks for an answer that may already be kept.
  const Step steps[] = {
      {"nothing", [](GameObject&, GameObject&, HitShape2D&) {}, true, false},
      {"asked again", [](GameObject&, GameObject&, HitShape2D&) {}, true, false},
      {"moved",
       [](GameObject&, GameObject& o, HitShape2D&) {
         o.GetTransform().SetLocalPosition({3, 0, 0});
       },
       false, true},
      {"parent moved",
       [](GameObject& p, GameObject&, HitShape2D&) {
         // The object keeps its local x of 3, so a parent at -3 brings it back to world x 0
         // without touching its own transform.
         p.GetTransform().SetLocalPosition({-3, 0, 0});
       },
       true, false},
      {"disabled", [](GameObject&, GameObject&, HitShape2D& s) { s.SetEnabled(false); }, false, false},
      {"enabled", [](GameObject&, GameObject&, HitShape2D& s) { s.SetEnabled(true); }, true, false},
      {"made wider",
       [](GameObject&, GameObject&, HitShape2D& s) {
         // The shape is centred on 0 again, and the new width reaches the point at 3 as well.
         s.SetBox({7.0f, 1.0f});
       },
       true, true},
      {"object hidden", [](GameObject&, GameObject& o, HitShape2D&) { o.SetActive(false); }, false, false},
      {"object shown", [](GameObject&, GameObject& o, HitShape2D&) { o.SetActive(true); }, true, true},
  };
  for (const Step& step : steps) {
    step.apply(parent, object, shape);
    EXPECT_EQ(found(origin), step.atOrigin) << step.change;
    EXPECT_EQ(found(right), step.atRight) << step.change;
  }
  scene.Destroy(object);
  // The query comes after a full frame has run, so the test says nothing about the time between
  // Destroy and the end of that frame.
  scene.RunFrame(1.0f / 60.0f);
  std::array<HitShape2D*, 4> hits{};
  EXPECT_EQ(HitShape2D::OverlapPoint(origin, mask, hits), 0) << "destroyed";
}

}  // namespace
}  // namespace Orvane::Engine
