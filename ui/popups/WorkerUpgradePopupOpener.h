#pragma once
// Editor aid: the game itself never opens the worker upgrade popup, so the inspector offers a
// button "Open Worker Upgrade Popup" on this behaviour, which shows it with the gold storage as
// its data. Outside the editor the button does nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/resources_system/ResourcesStorage.h"
#include "ui/screens_system/ScreenSwitcher.h"

namespace Orvane::UI::Popups {

class WorkerUpgradePopupOpener : public Engine::Behaviour {
 public:
  WorkerUpgradePopupOpener() = default;

  void Init(ScreensSystem::ScreenSwitcher* screenSwitcher, Game::ResourcesSystem::ResourcesStorage* resourcesStorage);
  void OpenWorkerUpgradePopup();

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  Engine::Handle<ScreensSystem::ScreenSwitcher> screenSwitcher;
  Engine::Handle<Game::ResourcesSystem::ResourcesStorage> resourcesStorage;
};

}  // namespace Orvane::UI::Popups
