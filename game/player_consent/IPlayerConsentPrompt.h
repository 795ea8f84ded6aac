#pragma once
// What the consent manager needs of the screen system: show the request for the player's consent
// and take it away again. The scene's screen switcher answers it; the container supplies
// whichever object the scene binds to this interface.
#include <functional>

namespace Orvane::Game::PlayerConsent {

class IPlayerConsentPrompt {
 public:
  virtual ~IPlayerConsentPrompt() = default;
  // Shows the request; `onConsentGiven` runs when the player accepts.
  virtual void ShowPlayerConsentPrompt(std::function<void()> onConsentGiven) = 0;
  // Takes the request away; a request not shown is reported by the screen system.
  virtual void HidePlayerConsentPrompt() = 0;
};

}  // namespace Orvane::Game::PlayerConsent
