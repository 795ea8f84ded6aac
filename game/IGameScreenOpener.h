#pragma once
#include "game/resources_system/ResourcesStorage.h"

namespace Orvane::Game {

// What the game start needs of the screen system: show the game screen with the gold storage
// as its data. The scene's screen switcher answers it; the container supplies whichever object
// the scene binds to this interface.
class IGameScreenOpener {
 public:
  virtual ~IGameScreenOpener() = default;
  virtual void ShowGameScreen(ResourcesSystem::ResourcesStorage& resourcesStorage) = 0;
};

}  // namespace Orvane::Game
