#include "ui/widgets/StoreHouseCellUi.h"

#include "engine/reflect/Registration.h"

#include <memory>

using Orvane::UI::Widgets::StoreHouseCellUi;

ORVANE_REGISTER_COMPONENT(StoreHouseCellUi, "StoreHouseCellUi") {
  r.Base<Orvane::Game::WorkCells::StorehouseCell::StorehouseCellView>();
  auto s = r.Settings(&StoreHouseCellUi::uiSettings);
  s.Field("upgradeButton", &StoreHouseCellUi::UiSettings::upgradeButton);
}

namespace Orvane::UI::Widgets {

void StoreHouseCellUi::ResetStateView() {
  GetGameObject().SetActive(true);
  uiSettings.upgradeButton->GetGameObject().SetActive(false);
}

void StoreHouseCellUi::ShowUpgradeButton(std::function<void()> onClickCallback) {
  // The first request stands, with its callback.
  Engine::GameObject& buttonObject = uiSettings.upgradeButton->GetGameObject();
  if (buttonObject.ActiveSelf()) return;
  buttonObject.SetActive(true);
  // One-shot: the handler removes itself first, so a callback that asks for the button again
  // attaches a fresh handler.
  auto id = std::make_shared<Engine::SubscriptionId>(0);
  *id = uiSettings.upgradeButton->OnClick.Subscribe([this, id, callback = std::move(onClickCallback)] {
    uiSettings.upgradeButton->OnClick.Unsubscribe(*id);
    uiSettings.upgradeButton->GetGameObject().SetActive(false);
    if (callback) callback();
  });
}

}  // namespace Orvane::UI::Widgets
