#pragma once
// The storehouse's offer of a fresh start: a button that shows once every mine of the level
// produces, naming the income multiplier the player would have after it. A press opens the
// confirmation (FreshStartPopup); its confirm button asks the level's fresh start for it, its
// cancel button only closes it. Without a fresh start in the level the button never shows.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/fresh_start/FreshStart.h"

namespace Orvane::UI::ScreensSystem {
class ScreenSwitcher;
}
namespace Orvane::UI::Popups {
class FreshStartPopup;
}

namespace Orvane::UI::Widgets {

class FreshStartOffer : public Engine::Behaviour {
 public:
  FreshStartOffer() = default;

  void Init(Game::FreshStart::FreshStart* freshStart, ScreensSystem::ScreenSwitcher* screenSwitcher);

  struct Settings {
    Engine::Handle<Engine::UI::UiButton> button;
    Engine::Handle<Engine::UI::UiText> label;
    std::string labelFormat = "Fresh start ×{0:0.00}";
  };
  Settings settings;

  // The same as a press of the button: opens the confirmation and returns it; null while the
  // fresh start is not offered.
  Popups::FreshStartPopup* Open();
  bool IsShown() const;
  const std::string& LabelValue() const { return labelValue; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  ORVANE_REFLECTED;
  void Refresh();

  Engine::Handle<Game::FreshStart::FreshStart> freshStart;
  Engine::Handle<ScreensSystem::ScreenSwitcher> screenSwitcher;
  Engine::SubscriptionId clickSubscription = 0;
  std::int64_t shownPercent = -1;
  std::string labelValue;
};

}  // namespace Orvane::UI::Widgets
