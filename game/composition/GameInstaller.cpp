#include "game/composition/GameInstaller.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "game/GamePlay.h"
#include "game/grids/Grid2D.h"
#include "game/maps/Map.h"
#include "game/player_consent/PlayerConsentManager.h"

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
  // 6. Built on first request: the grid and the level exist only once the level is created.
  container.Bind<Game::Maps::Map>().AsSingle().FromMethod([](Engine::Container& c) {
    return &c.Own(std::make_shared<Game::Maps::Map>(c.Resolve<Game::Grids::Grid2D>(), c.Resolve<Game::ILevel>()));
  });
  // 7. After GamePlay, so that the consent popup opens over the game screen.
  container.BindInterfacesAndSelfTo<Game::PlayerConsent::PlayerConsentManager, Engine::IInitializable>().AsSingle().NonLazy();
}

}  // namespace Orvane::Composition
