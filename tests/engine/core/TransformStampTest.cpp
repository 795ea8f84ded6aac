/*
 * Takes a stamp of a transform and checks whether it still counts as current after various changes
 * to the tree around it. A stamp turns stale when the transform itself, one of its ancestors or
 * its place in the tree changes, and stays current through changes elsewhere. The tests build the
 * same small tree, take the stamp, apply a change and then ask the stamp.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/TransformStamp.h"

namespace Orvane::Engine {
namespace {

// Root / Parent / Child, and a Stranger beside them; the stamp is taken of Child.
struct Tree {
  // A position other than zero makes both later checks meaningful: setting the same value again is
  // no change, while setting zero is one.
  Tree()
      : root(scene.CreateObject("Root")),
        parent(root.CreateChild("Parent")),
        child(parent.CreateChild("Child")),
        stranger(scene.CreateObject("Stranger")) {
    child.GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
  }
  // World and scene stand before the references because the initialisers create objects through
  // the scene, and members are initialised in declaration order.
  World world;
  Scene& scene = world.GetScene();
  GameObject& root;
  GameObject& parent;
  GameObject& child;
  GameObject& stranger;
};

TEST(TransformStamp, StaysCurrentWhileNothingItDependsOnMoves) {
  Tree tree;
  const TransformStamp stamp(tree.child.GetTransform());
  EXPECT_TRUE(stamp.IsCurrent());
  tree.stranger.GetTransform().SetLocalPosition({5.0f, 0.0f, 0.0f});
  tree.child.GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});  // the value it has
  tree.child.CreateChild("Grandchild").GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
  EXPECT_TRUE(stamp.IsCurrent()) << "neither a stranger, an unchanged value nor a child moves it";
  EXPECT_FALSE(TransformStamp().IsCurrent()) << "a stamp never taken";
}

TEST(TransformStamp, TurnsStaleOnceTheTransformAnAncestorOrItsPlaceInTheTreeChanges) {
  // Each entry names one change that must make the stamp stale; the name is printed when its case
  // fails.
  const std::vector<std::pair<std::string, std::function<void(Tree&)>>> changes{
      {"own position",
       [](Tree& t) {
         t.child.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
       }},
      {"own rotation",
       [](Tree& t) {
         t.child.GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
       }},
      {"own scale",
       [](Tree& t) {
         t.child.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
       }},
      {"grandparent moved",
       [](Tree& t) {
         t.root.GetTransform().SetLocalPosition({0.0f, 9.0f, 0.0f});
       }},
      {"parent moved twice",
       [](Tree& t) {
         // Two moves with no read between them: the second finds the parent already changed, and
         // the stamp must still notice.
         t.parent.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
         t.parent.GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
       }},
      {"moved under another parent", [](Tree& t) { t.child.SetParent(&t.stranger, false); }},
      {"parent moved under another parent", [](Tree& t) { t.parent.SetParent(&t.stranger, false); }},
      {"destroyed", [](Tree& t) { t.scene.DestroyImmediate(t.child); }},
  };
  for (const auto& [what, change] : changes) {
    // A fresh tree for each case keeps the changes from adding up. It also ends the previous world
    // before the next one starts, as only one may live at a time.
    Tree tree;
    // The parent is left stale before the stamp, as code that just moved it would.
    tree.parent.GetTransform().SetLocalPosition({0.5f, 0.0f, 0.0f});
    const TransformStamp stamp(tree.child.GetTransform());
    change(tree);
    // In the last case the stamped object no longer exists, so the stamp must answer without its
    // transform.
    EXPECT_FALSE(stamp.IsCurrent()) << what;
  }
}

TEST(TransformStamp, AStampTakenAfterAChangeSeesTheNextChange) {
  Tree tree;
  Transform& child = tree.child.GetTransform();
  TransformStamp stamp(child);
  tree.root.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
  // The root keeps its moved position, so being current means matching the state at the time of
  // stamping, not an untouched tree. The next move of the root must then be seen as well.
  stamp = TransformStamp(child);
  EXPECT_TRUE(stamp.IsCurrent());
  tree.root.GetTransform().SetLocalPosition({2.0f, 0.0f, 0.0f});
  EXPECT_FALSE(stamp.IsCurrent());
}

}  // namespace
}  // namespace Orvane::Engine
