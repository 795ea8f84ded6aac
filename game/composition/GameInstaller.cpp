/*
 * Checks the two template settings and then fills the container with the game's bindings.
 * TemplateComponent turns a setting into a reference or throws, so the bindings below it can rely
 * on both templates. The storage, GamePlay and the consent manager are built at start, while the
 * level factory and the map wait until something asks for them.
 */
#include "game/composition/GameInstaller.h"

#include "engine/container/Container.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Registration.h"
#include "game/GamePlay.h"
#include "game/grids/Grid2D.h"
#include "game/maps/Map.h"
#include "game/player_consent/PlayerConsentManager.h"

ORVANE_REGISTER_COMPONENT(Orvane::Composition::GameInstaller, "GameInstaller") {
  using Settings = Orvane::Composition::GameInstaller::Settings;
  r.Settings(&Orvane::Composition::GameInstaller::settings)
      .Field("levelPrefab", &Settings::levelPrefab)
      .Field("resourcesStoragePrefab", &Settings::resourcesStoragePrefab)
      .Field("camerasDistributor", &Settings::camerasDistributor);
}

namespace Orvane::Composition {

namespace {
// The error names the setting, the component type wanted and the template that was given, so a
// wrong template can be told from an empty setting: the first shows its name in quotes, the second
// shows "none".
template <class T>
T& TemplateComponent(const Engine::TemplateRef<T>& ref, const char* setting) {
  T* found = ref.Get();
  if (!found)
    throw Engine::MissingObjectError(std::string("GameInstaller: ") + setting +
                                     ": expected a template whose root has a " +
                                     std::string(Engine::TypeRegistry::NameOf(typeid(T))) + ", got " +
                                     (ref.Name().empty() ? std::string("none") : "'" + ref.Name() + "'"));
  return *found;
}
}  // namespace

void GameInstaller::InstallBindings(Engine::Container& container) {
  using Game::ResourcesSystem::ResourcesStorage;
  // Both templates are looked up before the first Bind, so a missing one throws while this
  // installer has not yet added anything to the container.
  Game::Level& level = TemplateComponent(settings.levelPrefab, "levelPrefab");
  ResourcesStorage& storage = TemplateComponent(settings.resourcesStoragePrefab, "resourcesStoragePrefab");
  // 1. The template itself, not a copy: only the factory copies it.
  container.Bind<Game::Level>().FromInstance(level).WhenInjectedInto<Game::Level::Factory>();
  // 2.
  container.Bind<Game::Level::Factory>().AsSingle();
  // 3. The container takes the storage behaviour on the new object.
  container.Bind<ResourcesStorage>().FromComponentInNewPrefab(storage.GetGameObject()).AsSingle().NonLazy();
  // 4.
  if (Game::Cameras::CamerasDistributor* distributor = settings.camerasDistributor.TryGet())
    container.BindInterfacesAndSelfTo<Game::Cameras::CamerasDistributor, Game::Cameras::ICamerasSpecification>()
        .FromInstance(*distributor);
  // 5.
  container.BindInterfacesTo<Game::GamePlay, Engine::IInitializable, Engine::ITickable>().AsSingle().NonLazy();
  // 6. Built on first request: the grid and the level exist only once the level is created.
  container.Bind<Game::Maps::Map>().AsSingle().FromMethod([](Engine::Container& c) {
    // Neither the grid nor the level is bound in this installer, so both must be in the container
    // by the first request for the map. Resolving them inside the lambda is what puts the lookup
    // off until then.
    return &c.Own(std::make_shared<Game::Maps::Map>(c.Resolve<Game::Grids::Grid2D>(), c.Resolve<Game::ILevel>()));
  });
  // 7.
  container.BindInterfacesAndSelfTo<Game::PlayerConsent::PlayerConsentManager, Engine::IInitializable>()
      .AsSingle()
      .NonLazy();
}

}  // namespace Orvane::Composition
