#pragma once
// The storehouse's world-space widget: the button that upgrades the storehouse. It is the
// storehouse's view, driven through StorehouseCellView: the storehouse resets it on its first
// update and, when tapped while a next level exists, asks for the button with its upgrade as
// the callback.
//
#include <cstddef>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflection.h"
#include "engine/ui/UiButton.h"
#include "game/work_cells/storehouse_cell/StorehouseCellView.h"

namespace Orvane::UI::Widgets {

class StoreHouseCellUi : public Game::WorkCells::StorehouseCell::StorehouseCellView {
 public:
  StoreHouseCellUi() = default;

  // Widget shown, upgrade button hidden.
  void ResetStateView() override;
  // Shows the button with a one-shot handler that hides the button, then calls
  // `onClickCallback`. While the button shows, a further request changes nothing.
  void ShowUpgradeButton(std::function<void()> onClickCallback) override;

  // Runs the button's click listeners, as a press of it does.
  void PressUpgradeButton() { uiSettings.upgradeButton->OnClick.Raise(); }

  Engine::GameObject& UpgradeButtonObject() const { return uiSettings.upgradeButton->GetGameObject(); }
  bool IsUpgradeButtonShown() const { return uiSettings.upgradeButton->GetGameObject().ActiveSelf(); }
  std::size_t UpgradeButtonListenerCount() const { return uiSettings.upgradeButton->OnClick.SubscriberCount(); }

  struct UiSettings {
    Engine::Handle<Engine::UI::UiButton> upgradeButton;
  };
  UiSettings uiSettings;

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
};

}  // namespace Orvane::UI::Widgets
