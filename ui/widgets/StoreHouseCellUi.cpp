#include "ui/widgets/StoreHouseCellUi.h"

#include <memory>

using Orvane::UI::Widgets::StoreHouseCellUi;

ORVANE_REGISTER_COMPONENT(StoreHouseCellUi, "StoreHouseCellUi") {
  r.Field("upgradeButton", &StoreHouseCellUi::upgradeButton);
}

namespace Orvane::UI::Widgets {

void StoreHouseCellUi::ResetStateView() {
  GetGameObject().SetActive(true);
  upgradeButton->SetActive(false);
}

void StoreHouseCellUi::ShowUpgradeButton(std::function<void()> onClickCallback) {
  // The first request stands, with its callback.
  if (upgradeButton->ActiveSelf()) return;
  upgradeButton->SetActive(true);
  // One-shot: the handler removes itself first, so a callback that asks for the button again
  // attaches a fresh handler.
  auto id = std::make_shared<Engine::SubscriptionId>(0);
  *id = upgradeButtonClicked.Subscribe([this, id, callback = std::move(onClickCallback)] {
    upgradeButtonClicked.Unsubscribe(*id);
    upgradeButton->SetActive(false);
    if (callback) callback();
  });
}

}  // namespace Orvane::UI::Widgets
