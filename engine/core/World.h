#pragma once
// One running world: the scene, with the task scheduler and the tweens it owns, and the clock
// they all read. The game makes one for its run; a test makes one and drops it, and the next
// test starts from a fresh world with nothing left to reset.
//
// Contract: at most one World exists at a time. Constructing one makes it current: its scene is
// Scene::Current(), its scheduler TaskScheduler::Current(), and the clock (Time) starts fresh
// (frame 0, game time 0, time scale 1). Destroying it ends the scene's content (every object is
// destroyed, every waiting task unwinds), clears the current scene and scheduler, and leaves
// the clock fresh again. A second World while one lives is refused with std::logic_error.
//
// The static ways in (Scene::Current, TaskScheduler::Current, Time::DeltaTime and the rest)
// stay the hot paths' access to the current world's services: they read static storage with
// no indirection, and the world is what sets and clears them.
//
// The slot table (ObjectSlotTable) is process-wide on purpose: objects outside any scene
// (templates, loaded levels) hold slots too and may outlive a world, and a slot's generation
// only ever grows, so a new world has nothing there to reset.
//
//   Engine::World world;
//   Engine::Scene& scene = world.GetScene();
//   scene.CreateObject("Cell").AddComponent<Probe>();
//   scene.RunFrame(1.0f / 60.0f);
#include "engine/core/Scene.h"
#include "engine/async/TaskScheduler.h"
#include "engine/tween/TweenRunner.h"

namespace Orvane::Engine {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The living world, or null.
  static World* Current() { return current; }

  Scene& GetScene() { return scene; }
  TaskScheduler& Tasks() { return scene.Tasks(); }
  TweenRunner& Tweens() { return scene.Tweens(); }

 private:
  // Claims the one current place and starts the clock before the scene exists, and gives both
  // back after the scene is gone.
  struct Claim {
    explicit Claim(World& world);
    ~Claim();
  };

  Claim claim;
  Scene scene;
  static inline World* current = nullptr;
};

}  // namespace Orvane::Engine
