#pragma once
// Opens a web link when its button is clicked. The link is level data, so it goes through the
// engine's link opener, which opens only http and https links and refuses anything else with a
// warning naming it. An empty link does nothing.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Registration.h"
#include "engine/ui/UiButton.h"

namespace Orvane::UI::Buttons {

class HyperLinkButton : public Engine::Behaviour {
 public:
  HyperLinkButton() = default;
  HyperLinkButton(const HyperLinkButton& other) : Behaviour(other), link(other.link), button(other.button) {}

  const std::string& Link() const { return link; }
  void SetLink(std::string value) { link = std::move(value); }
  void SetButton(Engine::Handle<Engine::UI::UiButton> value) { button = std::move(value); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
  void ButtonOnClicked();

  std::string link;
  Engine::Handle<Engine::UI::UiButton> button;
  Engine::SubscriptionId clickSubscription = 0;
};

}  // namespace Orvane::UI::Buttons
