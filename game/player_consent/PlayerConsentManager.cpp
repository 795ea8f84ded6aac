#include "game/player_consent/PlayerConsentManager.h"

#include "engine/Log.h"

#include "ui/popups/PlayerConsentPopup.h"

namespace Orvane::Game::PlayerConsent {

using UI::Popups::PlayerConsentPopup;
using UI::Popups::PlayerConsentPopupData;

void PlayerConsentManager::Init(UI::ScreensSystem::ScreenSwitcher* screenManagerValue,
                                Engine::SettingsStore* settingsStoreValue) {
  screenManager = Engine::Handle<UI::ScreensSystem::ScreenSwitcher>(screenManagerValue);
  settingsStore = settingsStoreValue;
}

void PlayerConsentManager::Initialize() {
  // A scene without a screen switcher or an app without a settings store has no one to ask.
  if (!settingsStore || !screenManager) {
    Engine::Log::Warning("PlayerConsentManager: no {} to ask for consent with; not asking",
                         settingsStore ? "screen switcher" : "settings store");
    return;
  }
  if (settingsStore->HasKey(PLAYER_CONSENT_KEY)) return;
  screenManager->ShowScreen<PlayerConsentPopup>(PlayerConsentPopupData([this] { OnPlayerConsentGiven(); }));
}

void PlayerConsentManager::OnPlayerConsentGiven() {
  settingsStore->SetInt(PLAYER_CONSENT_KEY, 1);
  settingsStore->Save();
  screenManager->HideScreen<PlayerConsentPopup>();
}

}  // namespace Orvane::Game::PlayerConsent
