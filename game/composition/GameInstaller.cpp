#include "game/composition/GameInstaller.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "game/GamePlay.h"

ORVANE_REGISTER_COMPONENT(Orvane::Composition::GameInstaller, "GameInstaller") {
  r.Field("levelPrefab", &Orvane::Composition::GameInstaller::levelPrefab);
  r.Field("resourcesStoragePrefab", &Orvane::Composition::GameInstaller::resourcesStoragePrefab);
}

namespace Orvane::Composition {

void GameInstaller::InstallBindings(Engine::Container& container) {
  using Game::ResourcesSystem::ResourcesStorage;
  // The template itself, not a copy: only the factory copies it.
  container.Bind<Game::Level>().FromInstance(levelPrefab.Get()).WhenInjectedInto<Game::Level::Factory>();
  container.Bind<Game::Level::Factory>().AsSingle();
  container.Bind<ResourcesStorage>().FromComponentInNewPrefab(resourcesStoragePrefab->GetGameObject()).AsSingle().NonLazy();
  container.BindInterfacesTo<Game::GamePlay, Engine::IInitializable, Engine::ITickable>().AsSingle().NonLazy();
}

}  // namespace Orvane::Composition
