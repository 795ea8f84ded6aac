#pragma once
#include "engine/core/Object.h"
#include "game/resources_system/ResourcesStorage.h"
#include "ui/screens_system/IScreenData.h"

namespace Orvane::UI::Popups {

// What the worker upgrade popup is handed: the gold storage it sells for.
class WorkerUpgradePopupData final : public ScreensSystem::IScreenData {
 public:
  explicit WorkerUpgradePopupData(Engine::Handle<Game::ResourcesSystem::ResourcesStorage> resourcesStorage)
      : resourcesStorage(std::move(resourcesStorage)) {}

  const Engine::Handle<Game::ResourcesSystem::ResourcesStorage>& ResourcesStorage() const { return resourcesStorage; }

 private:
  Engine::Handle<Game::ResourcesSystem::ResourcesStorage> resourcesStorage;
};

}  // namespace Orvane::UI::Popups
