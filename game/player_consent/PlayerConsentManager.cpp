#include "game/player_consent/PlayerConsentManager.h"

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
  // Without a store there is nowhere to keep the answer, and without screens no way to ask.
  if (!settingsStore || !screenManager) return;
  if (settingsStore->HasKey(PLAYER_CONSENT_KEY)) return;
  screenManager->ShowScreen<PlayerConsentPopup>(PlayerConsentPopupData([this] { OnPlayerConsentGiven(); }));
}

void PlayerConsentManager::OnPlayerConsentGiven() {
  settingsStore->SetInt(PLAYER_CONSENT_KEY, 1);
  settingsStore->Save();
  screenManager->HideScreen<PlayerConsentPopup>();
}

}  // namespace Orvane::Game::PlayerConsent
