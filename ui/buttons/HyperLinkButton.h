#pragma once
// Opens a web link when its button is clicked. The link is level data, so it goes through the
// engine's link opener, which opens only http and https links and refuses anything else with a
// warning naming it. An empty link does nothing. The player is told in a notice line where the
// link went (`openedText`, the browser), or that no browser took it (`failedText`), with the
// link itself, since a browser may open behind the game or not at all (a headless run opens
// none and counts as opened).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "engine/ui/UiButton.h"

namespace Orvane::UI::Buttons {

class HyperLinkButton : public Engine::Behaviour {
 public:
  struct Settings {
    std::string link;
    Engine::Handle<Engine::UI::UiButton> button;
    std::string openedText = "Opened in your browser: {0}";
    std::string failedText = "No browser opened it. The page is {0}";
  };
  Settings settings;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  void ButtonOnClicked();

  Engine::SubscriptionId clickSubscription = 0;
};

}  // namespace Orvane::UI::Buttons
