#pragma once
// Opens a web link when its button is clicked. The link is level data, so it goes through the
// engine's link opener, which opens only http and https links and refuses anything else with a
// warning naming it. An empty link does nothing.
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
