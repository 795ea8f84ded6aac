#pragma once
// The composition of a scene, run once when the scene starts and before its first frame:
//   1. the scene's installers bind, in the depth-first order of the scene (every active and
//      enabled MonoInstaller), then the asset installers the scene names (SceneAssetInstallers,
//      in scene order) and those added in code;
//   2. the container creates what is marked NonLazy, in binding order;
//   3. the behaviours that were in the scene before step 2 are injected, root by root;
//   4. the container's initialise step runs, in binding order.
// From then on the container's tickables run every frame after the behaviours' updates. A
// failure at any step propagates to the caller: a scene that cannot be composed does not run.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/container/Container.h"
#include "engine/container/Installer.h"

namespace Orvane::Engine {

class Scene;

class SceneContext {
 public:
  explicit SceneContext(Scene& scene);
  ~SceneContext();
  SceneContext(const SceneContext&) = delete;
  SceneContext& operator=(const SceneContext&) = delete;

  Container& GetContainer() { return container; }

  // Asset installers run after those the scene names, in the order added.
  void AddAssetInstaller(std::unique_ptr<ScriptableInstaller> installer);
  void AddAssetInstaller(std::string_view fileName);

  // Runs the start sequence once; later calls do nothing.
  void Start();
  bool IsStarted() const { return started; }

 private:
  Scene& scene;
  Container container;
  // Kept for the scene's life: bindings may refer to the installer that made them.
  std::vector<std::unique_ptr<ScriptableInstaller>> namedAssetInstallers;
  std::vector<std::unique_ptr<ScriptableInstaller>> assetInstallers;
  bool started = false;
};

}  // namespace Orvane::Engine
