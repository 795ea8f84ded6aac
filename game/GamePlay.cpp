/*
 * Turns the start call into a created level followed by the game screen. Init has to run before
 * Initialize, which uses the three collaborators it stored.
 */
#include "game/GamePlay.h"

namespace Orvane::Game {

void GamePlay::Init(Level::Factory& levelFactoryValue, IGameScreenOpener& screenSwitcherValue,
                    ResourcesSystem::ResourcesStorage& resourcesStorageValue) {
  levelFactory = &levelFactoryValue;
  screenSwitcher = &screenSwitcherValue;
  resourcesStorage = Engine::Handle<ResourcesSystem::ResourcesStorage>(resourcesStorageValue);
}

void GamePlay::Initialize() {
  levelFactory->Create();
  screenSwitcher->ShowGameScreen(resourcesStorage.Get());
}

}  // namespace Orvane::Game
