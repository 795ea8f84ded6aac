#pragma once
// The game's start object: once the container has started it creates the level from its
// template (which injects every behaviour in it) and then asks for the game screen with the
// gold storage as its data. It keeps nothing beyond its three collaborators.
#include "engine/container/Container.h"
#include "game/IGameScreenOpener.h"
#include "game/Level.h"
#include "game/resources_system/ResourcesStorage.h"

namespace Orvane::Game {

class GamePlay : public Engine::IInitializable, public Engine::ITickable {
 public:
  void Init(Level::Factory& levelFactory, IGameScreenOpener& screenSwitcher,
            ResourcesSystem::ResourcesStorage& resourcesStorage);
  void Initialize() override;
  void Tick() override {}

 private:
  Level::Factory* levelFactory = nullptr;
  IGameScreenOpener* screenSwitcher = nullptr;
  Engine::Handle<ResourcesSystem::ResourcesStorage> resourcesStorage;
};

}  // namespace Orvane::Game
