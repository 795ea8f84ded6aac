#pragma once
// The storehouse's world-space widget: the button that upgrades the storehouse. The storehouse
// drives it: it resets the widget on its first update and, when tapped while a next level
// exists, asks for the button with its upgrade as the callback.
//
// The widget keeps whether the button shows and the button's click listeners; drawing reads
// that state, and a press of the drawn button calls PressUpgradeButton.
#include <cstddef>
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Registration.h"

namespace Orvane::UI::Widgets {

class StoreHouseCellUi : public Engine::Behaviour {
 public:
  StoreHouseCellUi() = default;
  // A copy takes the settings; listeners stay with the original.
  StoreHouseCellUi(const StoreHouseCellUi& other) : Behaviour(other), upgradeButton(other.upgradeButton) {}

  // Widget shown, upgrade button hidden.
  void ResetStateView();
  // Shows the button with a one-shot handler that hides the button, then calls
  // `onClickCallback`. While the button shows, a further request changes nothing.
  void ShowUpgradeButton(std::function<void()> onClickCallback);

  // The upgrade button was pressed: runs its click listeners.
  void PressUpgradeButton() { upgradeButtonClicked.Raise(); }

  bool IsUpgradeButtonShown() const { return upgradeButton->ActiveSelf(); }
  std::size_t UpgradeButtonListenerCount() const { return upgradeButtonClicked.SubscriberCount(); }

  void SetUpgradeButton(Engine::GameObject& button) { upgradeButton = button; }

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
  Engine::Handle<Engine::GameObject> upgradeButton;
  Engine::Event<> upgradeButtonClicked;
};

}  // namespace Orvane::UI::Widgets
