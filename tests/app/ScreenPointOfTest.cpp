/*
 * Checks which screen point a scene path stands for when a script taps it, and when a player could
 * touch it. ScreenPointOf takes the centre of a laid-out rectangle, the centre of a hit box or the
 * object's own position, and gives nothing for an unknown path. ShownScreenPointOf also gives
 * nothing for an interface element that is not on the screen. Each scene is built by hand and
 * never runs a frame, so the rectangles are set directly.
 */
#include <gtest/gtest.h>

#include "app/SceneSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/BoxHitShape3D.h"
#include "engine/ui/RectTransform.h"

namespace Orvane::App {
namespace {

// Without an event system there is no world camera: world points come back as their X and Y.
TEST(ScreenPointOf, AnInterfaceElementIsTappedAtTheCentreOfItsLaidOutRectangle) {
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  Engine::GameObject& button = scene.CreateObject("Button");
  // Far from the rectangle on purpose: the answer has to be 10 + 100 / 2 = 60 and 20 + 50 / 2 =
  // 45, not 500.
  button.GetTransform().SetLocalPosition({500.0f, 500.0f, 0.0f});
  button.AddComponent<Engine::UI::RectTransform>().SetScreenRect(Engine::Rect{10.0f, 20.0f, 100.0f, 50.0f}, true);
  const auto point = ScreenPointOf(scene, "Button");
  ASSERT_TRUE(point.has_value());
  EXPECT_FLOAT_EQ(point->x, 60.0f);
  EXPECT_FLOAT_EQ(point->y, 45.0f);
}

// The box's centre is an offset from the object: -3 + 0.5 gives the expected Y of -2.5.
TEST(ScreenPointOf, AUnitIsTappedAtTheCentreOfItsHitBoxAndAMissingPathAtNothing) {
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  Engine::GameObject& unit = scene.CreateObject("Unit");
  unit.GetTransform().SetLocalPosition({2.0f, -3.0f, 0.0f});
  unit.AddComponent<Engine::BoxHitShape3D>().SetBox({0.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f});
  const auto point = ScreenPointOf(scene, "Unit");
  ASSERT_TRUE(point.has_value());
  EXPECT_FLOAT_EQ(point->x, 2.0f);
  EXPECT_FLOAT_EQ(point->y, -2.5f);
  EXPECT_FALSE(ScreenPointOf(scene, "Nobody").has_value());
}

// The X positions 1, 2 and 3 tell the siblings apart. The Spawner added after them shows that
// [last] means the last child of that name, not the last child. A missing name or a missing parent
// gives nothing.
TEST(ScreenPointOf, OfSiblingsSharingANameThePathNamesTheFirstAndTheLastWhenAsked) {
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  Engine::GameObject& root = scene.CreateObject("UiRoot");
  for (float x : {1.0f, 2.0f, 3.0f}) root.CreateChild("Worker").GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
  root.CreateChild("Spawner");
  const auto first = ScreenPointOf(scene, "UiRoot/Worker");
  const auto last = ScreenPointOf(scene, "UiRoot/Worker[last]");
  ASSERT_TRUE(first.has_value());
  ASSERT_TRUE(last.has_value());
  EXPECT_FLOAT_EQ(first->x, 1.0f);
  EXPECT_FLOAT_EQ(last->x, 3.0f);
  EXPECT_FALSE(ScreenPointOf(scene, "UiRoot/Miner[last]").has_value());
  EXPECT_FALSE(ScreenPointOf(scene, "Nowhere/Worker[last]").has_value());
}

// Where a player could touch an object now: a button held back (never laid out, or laid out and
// since hidden) or switched off is nowhere, while scripts still get its last rectangle's centre.
TEST(ScreenPointOf, TheShownPointIsNothingForAnElementOffTheScreenWhereTheScriptsPointStaysItsLastRectangle) {
  struct Case {
    const char* what;
    bool laidOut;
    bool shown;
    // Handed to SetScreenRect, so it has no effect in a case that is not laid out.
    bool active;
    bool touchable;
  };
  const Case cases[] = {
      {"shown", true, true, true, true},
      {"never laid out", false, false, true, false},
      {"laid out, since not drawn", true, false, true, false},
      {"switched off", true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine::World world;
    Engine::Scene& scene = world.GetScene();
    Engine::GameObject& button = scene.CreateObject("Button");
    auto& rect = button.AddComponent<Engine::UI::RectTransform>();
    if (c.laidOut) rect.SetScreenRect(Engine::Rect{10.0f, 20.0f, 100.0f, 50.0f}, c.shown);
    // Switched off after the layout, so the rectangle is still there for scripts to find.
    button.SetActive(c.active);
    const auto scripted = ScreenPointOf(scene, "Button");
    ASSERT_TRUE(scripted.has_value());
    // Without a layout the point is still given, with an X of 0.
    EXPECT_FLOAT_EQ(scripted->x, c.laidOut ? 60.0f : 0.0f);
    const auto touchable = ShownScreenPointOf(scene, "Button");
    EXPECT_EQ(touchable.has_value(), c.touchable);
    // Only the shown case has a point to look at.
    if (touchable) {
      EXPECT_FLOAT_EQ(touchable->y, 45.0f);
    }
  }
  // An object without a RectTransform cannot fail the on-screen test, so its hit box is enough.
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  Engine::GameObject& unit = scene.CreateObject("Unit");
  unit.AddComponent<Engine::BoxHitShape3D>().SetBox({0.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f});
  EXPECT_TRUE(ShownScreenPointOf(scene, "Unit").has_value()) << "a unit in the world has no interface rectangle";
  EXPECT_FALSE(ShownScreenPointOf(scene, "Nobody").has_value());
}

}  // namespace
}  // namespace Orvane::App
