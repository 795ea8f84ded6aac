/*
 * Turns the inspector button's click into a typed request to the screen switcher, wrapping the
 * gold storage handle in the popup's record. Init has to come first: until it stores a switcher, a
 * click ends without showing anything.
 */
#include "ui/popups/WorkerUpgradePopupOpener.h"

#include "engine/reflect/Registration.h"
#include "engine/core/Time.h"
#include "ui/popups/WorkerUpgradePopup.h"

ORVANE_REGISTER_COMPONENT(Orvane::UI::Popups::WorkerUpgradePopupOpener, "WorkerUpgradePopupOpener") {
  r.Button("Open Worker Upgrade Popup", &Orvane::UI::Popups::WorkerUpgradePopupOpener::OpenWorkerUpgradePopup);
}

namespace Orvane::UI::Popups {

void WorkerUpgradePopupOpener::Init(ScreensSystem::ScreenSwitcher* screenSwitcherValue,
                                    Game::ResourcesSystem::ResourcesStorage* resourcesStorageValue) {
  screenSwitcher = Engine::Handle<ScreensSystem::ScreenSwitcher>(screenSwitcherValue);
  resourcesStorage = Engine::Handle<Game::ResourcesSystem::ResourcesStorage>(resourcesStorageValue);
}

void WorkerUpgradePopupOpener::OpenWorkerUpgradePopup() {
  if (!Engine::Application::IsEditor()) return;
  // Resolved again on each click, because the switcher may have been destroyed since Init stored
  // the handle.
  auto* switcher = screenSwitcher.TryGet();
  if (!switcher) return;
  switcher->ShowScreen<WorkerUpgradePopup>(WorkerUpgradePopupData(resourcesStorage));
}

}  // namespace Orvane::UI::Popups
