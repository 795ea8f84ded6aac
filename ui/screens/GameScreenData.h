/*
 * Carries a handle to the gold storage from ScreenSwitcher::ShowGameScreen to GameScreen::SetData;
 * the accessor returns the handle itself, so the receiver tests it before dereferencing.
 */
#pragma once
#include "engine/core/Object.h"
#include "game/resources_system/ResourcesStorage.h"
#include "ui/screens_system/IScreenData.h"

namespace Orvane::UI::Screens {

// What the game screen is handed: the player's gold storage.
class GameScreenData final : public ScreensSystem::IScreenData {
 public:
  explicit GameScreenData(Engine::Handle<Game::ResourcesSystem::ResourcesStorage> resourcesStorage)
      : resourcesStorage(std::move(resourcesStorage)) {}

  const Engine::Handle<Game::ResourcesSystem::ResourcesStorage>& ResourcesStorage() const { return resourcesStorage; }

 private:
  Engine::Handle<Game::ResourcesSystem::ResourcesStorage> resourcesStorage;
};

}  // namespace Orvane::UI::Screens
