#include "ui/widgets/WorkingCellUi.h"

#include "engine/Registration.h"

#include <memory>

#include "engine/text/Format.h"

using Orvane::UI::Widgets::WorkingCellUi;

ORVANE_REGISTER_COMPONENT(WorkingCellUi, "WorkingCellUi") {
  r.Base<Orvane::Game::WorkCells::WorkingCellView>();
  auto s = r.Settings(&WorkingCellUi::uiSettings);
  s.Header("Mining state view").Field("miningStateViewRoot", &WorkingCellUi::UiSettings::miningStateViewRoot);
  s.Field("storageCapacityText", &WorkingCellUi::UiSettings::storageCapacityText).Tooltip("empty: the amount is not drawn");
  s.Field("storageCapacityTextFormat", &WorkingCellUi::UiSettings::storageCapacityTextFormat)
      .TextFormat(2)
      .Tooltip("{0} the pile, {1} its capacity");
  s.Field("storageFill", &WorkingCellUi::UiSettings::storageFill).Tooltip("empty: the fill is not drawn");
  s.Header("Tunnel state view").Field("tunnelStateViewRoot", &WorkingCellUi::UiSettings::tunnelStateViewRoot);
  s.Field("labelPriceBuildMine", &WorkingCellUi::UiSettings::labelPriceBuildMine).Tooltip("empty: the price is not drawn");
  s.Field("buildMineButton", &WorkingCellUi::UiSettings::buildMineButton).Tooltip("empty: the button is pressed only from code");
}

namespace Orvane::UI::Widgets {

void WorkingCellUi::Awake() {
  if (Engine::UI::UiButton* button = uiSettings.buildMineButton.TryGet())
    buildMineButtonSubscription = button->OnClick.Subscribe([this] { PressBuildMineButton(); });
}

void WorkingCellUi::OnDestroy() {
  if (Engine::UI::UiButton* button = uiSettings.buildMineButton.TryGet()) button->OnClick.Unsubscribe(buildMineButtonSubscription);
}

void WorkingCellUi::ResetStateView() {
  GetGameObject().SetActive(true);
  uiSettings.miningStateViewRoot->SetActive(false);
  uiSettings.tunnelStateViewRoot->SetActive(false);
}

void WorkingCellUi::UpdateStorageCapacityView(std::int32_t currentAmount, std::int32_t maxCapacity) {
  uiSettings.miningStateViewRoot->SetActive(true);
  // The loader has checked the format against two arguments.
  storageCapacityValue = Engine::Text::FormatComposite(uiSettings.storageCapacityTextFormat, currentAmount, maxCapacity);
  storageFillValue = static_cast<float>(currentAmount) / static_cast<float>(maxCapacity);
  if (Engine::UI::UiText* label = uiSettings.storageCapacityText.TryGet()) label->SetText(storageCapacityValue);
  if (Engine::UI::UiSlider* slider = uiSettings.storageFill.TryGet()) slider->SetValue(storageFillValue);
}

bool WorkingCellUi::IsBuildMineButtonShown() const { return uiSettings.tunnelStateViewRoot->ActiveSelf(); }

void WorkingCellUi::ShowBuildMineButton(std::function<void()> onClickCallback, std::int32_t priceBuildMine) {
  // The first request stands, with its callback and price.
  if (uiSettings.tunnelStateViewRoot->ActiveSelf()) return;
  uiSettings.tunnelStateViewRoot->SetActive(true);
  GetGameObject().SetActive(true);
  // One-shot: the handler removes itself before anything else, so a callback that shows the
  // button again attaches a fresh handler.
  auto id = std::make_shared<Engine::SubscriptionId>(0);
  *id = buildMineButtonClicked.Subscribe([this, id, callback = std::move(onClickCallback)] {
    buildMineButtonClicked.Unsubscribe(*id);
    uiSettings.tunnelStateViewRoot->SetActive(false);
    if (callback) callback();
  });
  priceBuildMineValue = Engine::Text::FormatNumber(priceBuildMine, "");
  if (Engine::UI::UiText* label = uiSettings.labelPriceBuildMine.TryGet()) label->SetText(priceBuildMineValue);
}

}  // namespace Orvane::UI::Widgets
