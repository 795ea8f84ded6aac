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
  // 1. The template itself, not a copy: only the factory copies it.
  container.Bind<Game::Level>().FromInstance(levelPrefab.Get()).WhenInjectedInto<Game::Level::Factory>();
  // 2.
  container.Bind<Game::Level::Factory>().AsSingle();
  // 3. The container takes the storage behaviour on the new object.
  container.Bind<ResourcesStorage>().FromComponentInNewPrefab(resourcesStoragePrefab->GetGameObject()).AsSingle().NonLazy();
  // 4. The camera holder's place.
  // 5.
  container.BindInterfacesTo<Game::GamePlay, Engine::IInitializable, Engine::ITickable>().AsSingle().NonLazy();
  // 6. The map's place, then 7. the consent manager's.
}

}  // namespace Orvane::Composition
