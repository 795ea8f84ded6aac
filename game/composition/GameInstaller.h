#pragma once
// Binds the game proper. Its bindings, in this order (the order is the initialise order):
//   1. the level template, supplied only to the level factory;
//   2. the level factory, single, on first request;
//   3. the gold storage, single, a new scene object from its template, at start;
//   4. the camera holder, by its interfaces and class, the scene's own, at start;
//   5. GamePlay, by its interfaces (initialise and tick), single, at start;
//   6. the map, single, on first request (it needs the level, so only once the level exists);
//   7. the consent manager, by its interfaces and class, single, at start.
// Bindings 4, 6 and 7 take their places in this order together with the camera holder, the map
// and the consent manager; the scene's camera holder is then a third setting, `camerasDistributor`.
#include "engine/container/Installer.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "engine/core/TemplateRef.h"
#include "game/Level.h"
#include "game/cameras/CamerasDistributor.h"
#include "game/resources_system/ResourcesStorage.h"

namespace Orvane::Composition {

class GameInstaller : public Engine::MonoInstaller {
 public:
  // Throws MissingObjectError naming the template when either template setting is empty.
  void InstallBindings(Engine::Container& container) override;
  // The level data as loaded, for validation: null where the level names nothing.
  const Game::Level* LevelPrefab() const { return settings.levelPrefab.Get(); }
  const Game::ResourcesSystem::ResourcesStorage* ResourcesStoragePrefab() const {
    return settings.resourcesStoragePrefab.Get();
  }

  // The installer's level data.
  struct Settings {
    Engine::TemplateRef<Game::Level> levelPrefab;
    Engine::TemplateRef<Game::ResourcesSystem::ResourcesStorage> resourcesStoragePrefab;
    // Empty: the scene has no camera holder, and nothing that needs one may be created.
    Engine::Handle<Game::Cameras::CamerasDistributor> camerasDistributor;
  };
  Settings settings;

 private:
  ORVANE_REFLECTED;
};

}  // namespace Orvane::Composition
