#include "ui/widgets/WorkingCellUi.h"

#include <memory>

#include <fmt/format.h>

using Orvane::UI::Widgets::WorkingCellUi;

ORVANE_REGISTER_COMPONENT(WorkingCellUi, "WorkingCellUi") {
  r.Header("Mining state view").Field("miningStateViewRoot", &WorkingCellUi::miningStateViewRoot);
  r.Field("storageCapacityText", &WorkingCellUi::storageCapacityText);
  r.Field("storageCapacityTextFormat", &WorkingCellUi::storageCapacityTextFormat);
  r.Field("storageFill", &WorkingCellUi::storageFill);
  r.Header("Tunnel state view").Field("tunnelStateViewRoot", &WorkingCellUi::tunnelStateViewRoot);
  r.Field("labelPriceBuildMine", &WorkingCellUi::labelPriceBuildMine);
  r.Field("buildMineButton", &WorkingCellUi::buildMineButton);
}

namespace Orvane::UI::Widgets {

void WorkingCellUi::Awake() {
  if (buildMineButton) buttonSubscription = buildMineButton->OnClick.Subscribe([this] { PressBuildMineButton(); });
}

void WorkingCellUi::OnDestroy() {
  if (buttonSubscription != 0 && buildMineButton) buildMineButton->OnClick.Unsubscribe(buttonSubscription);
  buttonSubscription = 0;
}

void WorkingCellUi::ResetStateView() {
  GetGameObject().SetActive(true);
  miningStateViewRoot->SetActive(false);
  tunnelStateViewRoot->SetActive(false);
}

void WorkingCellUi::UpdateStorageCapacityView(std::int32_t currentAmount, std::int32_t maxCapacity) {
  miningStateViewRoot->SetActive(true);
  storageCapacityValue = fmt::format(fmt::runtime(storageCapacityTextFormat), currentAmount, maxCapacity);
  storageFillValue = static_cast<float>(currentAmount) / static_cast<float>(maxCapacity);
  if (storageCapacityText) storageCapacityText->SetText(storageCapacityValue);
  if (storageFill) storageFill->SetValue(storageFillValue);
}

bool WorkingCellUi::IsBuildMineButtonShown() const { return tunnelStateViewRoot->ActiveSelf(); }

void WorkingCellUi::ShowBuildMineButton(std::function<void()> onClickCallback, std::int32_t priceBuildMine) {
  // The first request stands, with its callback and price.
  if (tunnelStateViewRoot->ActiveSelf()) return;
  tunnelStateViewRoot->SetActive(true);
  GetGameObject().SetActive(true);
  // One-shot: the handler removes itself before anything else, so a callback that shows the
  // button again attaches a fresh handler.
  auto id = std::make_shared<Engine::SubscriptionId>(0);
  *id = buildMineButtonClicked.Subscribe([this, id, callback = std::move(onClickCallback)] {
    buildMineButtonClicked.Unsubscribe(*id);
    tunnelStateViewRoot->SetActive(false);
    if (callback) callback();
  });
  priceBuildMineValue = fmt::format("{}", priceBuildMine);
  if (labelPriceBuildMine) labelPriceBuildMine->SetText(priceBuildMineValue);
}

}  // namespace Orvane::UI::Widgets
