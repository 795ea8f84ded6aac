#include "game/player_consent/PlayerConsentManager.h"

namespace Orvane::Game::PlayerConsent {

void PlayerConsentManager::Init(IPlayerConsentPrompt* consentPromptValue, Engine::SettingsStore* settingsStoreValue) {
  consentPrompt = consentPromptValue;
  settingsStore = settingsStoreValue;
}

void PlayerConsentManager::Initialize() {
  // Without a store there is nowhere to keep the answer, and without screens no way to ask.
  if (!settingsStore || !consentPrompt) return;
  if (settingsStore->HasKey(PLAYER_CONSENT_KEY)) return;
  consentPrompt->ShowPlayerConsentPrompt([this] { OnPlayerConsentGiven(); });
}

void PlayerConsentManager::OnPlayerConsentGiven() {
  settingsStore->SetInt(PLAYER_CONSENT_KEY, 1);
  settingsStore->Save();
  consentPrompt->HidePlayerConsentPrompt();
}

}  // namespace Orvane::Game::PlayerConsent
