#pragma once
// Asks for the player's consent once per installation. On the container's initialise step it
// shows the consent popup unless the settings store already holds "PlayerConsent" (any value:
// only the key's presence counts). Accepting writes 1 under that key and saves the store at
// once, so the answer survives the game being killed right after the press.
#include <string_view>

#include "engine/container/Container.h"
#include "engine/core/InterfaceHandle.h"
#include "engine/persist/SettingsStore.h"
#include "game/player_consent/IPlayerConsentPrompt.h"

namespace Orvane::Game::PlayerConsent {

class PlayerConsentManager : public Engine::IInitializable {
 public:
  static constexpr std::string_view PLAYER_CONSENT_KEY = "PlayerConsent";

  void Init(IPlayerConsentPrompt* consentPrompt, Engine::SettingsStore* settingsStore);
  void Initialize() override;

 private:
  void OnPlayerConsentGiven();

  Engine::InterfaceHandle<IPlayerConsentPrompt> consentPrompt;
  Engine::SettingsStore* settingsStore = nullptr;
};

}  // namespace Orvane::Game::PlayerConsent
