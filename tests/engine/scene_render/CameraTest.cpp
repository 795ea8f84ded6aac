#include "engine/scene_render/Camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Orvane::Engine {
namespace {

std::vector<std::string> Collected(const Scene& scene) {
  std::vector<Camera*> cameras;
  Camera::CollectActive(scene, cameras);
  std::vector<std::string> names;
  names.reserve(cameras.size());
  for (const Camera* camera : cameras) names.push_back(camera->GetGameObject().Name());
  return names;
}

// Scene order, not the order they were switched on in, settles equal depths: a parent before its
// children, siblings in their order, across roots.
TEST(Camera, CollectsActiveCamerasByDepthThenInSceneOrderWhateverOrderTheyWereEnabledIn) {
  World world;
  Scene& scene = world.GetScene();
  GameObject& first = scene.CreateObject("First");
  GameObject& child = first.CreateChild("Child");
  GameObject& grandchild = child.CreateChild("Grandchild");
  GameObject& sibling = first.CreateChild("Sibling");
  GameObject& second = scene.CreateObject("Second");
  GameObject& behind = scene.CreateObject("Behind");
  struct Placed {
    GameObject* object;
    float depth;
  };
  // Added (and so enabled) in an order unlike the scene's.
  const Placed placed[] = {{&second, 0}, {&sibling, 0}, {&grandchild, 0}, {&behind, -1}, {&first, 0}, {&child, 0}};
  std::vector<Camera*> cameras;
  for (const Placed& p : placed) {
    cameras.push_back(&p.object->AddComponent<Camera>());
    cameras.back()->SetDepth(p.depth);
  }
  EXPECT_EQ(Collected(scene),
            (std::vector<std::string>{"Behind", "First", "Child", "Grandchild", "Sibling", "Second"}));

  // Switched off and on again, a camera keeps its place in the scene's order.
  cameras[1]->SetEnabled(false);
  child.SetActive(false);
  EXPECT_EQ(Collected(scene), (std::vector<std::string>{"Behind", "First", "Second"}));
  child.SetActive(true);
  cameras[1]->SetEnabled(true);
  EXPECT_EQ(Collected(scene),
            (std::vector<std::string>{"Behind", "First", "Child", "Grandchild", "Sibling", "Second"}));

  // A changed depth moves it; a destroyed one is gone at the end of the frame.
  cameras[0]->SetDepth(-2);
  scene.Destroy(first);
  scene.RunFrame(1.0f / 60.0f);
  EXPECT_EQ(Collected(scene), (std::vector<std::string>{"Second", "Behind"}));
}

}  // namespace
}  // namespace Orvane::Engine
