#include "engine/container/SceneContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/container/SceneAssetInstallers.h"

namespace Orvane::Engine {

SceneContext::SceneContext(Scene& scene) : scene(scene), container(&scene) {}

SceneContext::~SceneContext() {
  // The tick hook points into this container; the scene may outlive it.
  if (started) scene.tickPhase = nullptr;
}

void SceneContext::AddAssetInstaller(std::unique_ptr<ScriptableInstaller> installer) {
  if (installer) assetInstallers.push_back(std::move(installer));
}

void SceneContext::AddAssetInstaller(std::string_view fileName) {
  assetInstallers.push_back(InstallerAssets::Create(fileName));
}

void SceneContext::Start() {
  if (started) return;
  started = true;

  // What the scene holds now is what "already present" means for step 3. Objects that NonLazy
  // creation adds are injected by the container as it creates them, and only then.
  std::vector<Handle<GameObject>> present;
  std::vector<MonoInstaller*> sceneInstallers;
  for (const auto& root : scene.Roots()) {
    present.emplace_back(*root);
    for (MonoInstaller* installer : root->GetComponentsInChildren<MonoInstaller>(true))
      if (installer->IsActiveAndEnabled()) sceneInstallers.push_back(installer);
    for (SceneAssetInstallers* list : root->GetComponentsInChildren<SceneAssetInstallers>(true))
      for (const std::string& name : list->Installers()) namedAssetInstallers.push_back(InstallerAssets::Create(name));
  }

  for (MonoInstaller* installer : sceneInstallers) installer->InstallBindings(container);
  for (auto& installer : namedAssetInstallers) installer->InstallBindings(container);
  for (auto& installer : assetInstallers) installer->InstallBindings(container);

  container.CreateNonLazy();
  for (const auto& root : present)
    if (GameObject* object = root.TryGet()) container.InjectGameObject(*object);
  container.Initialize();

  scene.tickPhase = [this] { container.Tick(); };
}

}  // namespace Orvane::Engine
