#include "ui/popups/WorkerUpgradePopup.h"

#include <cmath>
#include <limits>

#include "engine/Registration.h"
#include "engine/text/Format.h"

ORVANE_REGISTER_COMPONENT(Orvane::UI::Popups::WorkerUpgradePopup, "WorkerUpgradePopup") {
  using Orvane::UI::Popups::WorkerUpgradePopup;
  r.Base<Orvane::UI::ScreensSystem::BaseScreen<>>();
  r.Field("closeButton", &WorkerUpgradePopup::closeButton);
  r.Field("upgradeButton", &WorkerUpgradePopup::upgradeButton);
  r.Field("buttonDisabledOverlay", &WorkerUpgradePopup::buttonDisabledOverlay);
  r.Field("upgradeCostText", &WorkerUpgradePopup::upgradeCostText);
  r.Field("upgradesCostCurve", &WorkerUpgradePopup::upgradesCostCurve);
  r.Field("positiveDiffColor", &WorkerUpgradePopup::positiveDiffColor);
  r.Field("negativeDiffColor", &WorkerUpgradePopup::negativeDiffColor);
  r.Field("paramsList", &WorkerUpgradePopup::paramsList);
  r.Field("buttonSuccessAnimation", &WorkerUpgradePopup::buttonSuccessAnimation);
  r.Field("buttonFailAnimation", &WorkerUpgradePopup::buttonFailAnimation);
}

namespace Orvane::UI::Popups {

using Game::ResourcesSystem::ResourceChangeInfo;

WorkerUpgradePopup::WorkerUpgradePopup(const WorkerUpgradePopup& other)
    : BaseScreen(other),
      closeButton(other.closeButton),
      upgradeButton(other.upgradeButton),
      buttonDisabledOverlay(other.buttonDisabledOverlay),
      upgradeCostText(other.upgradeCostText),
      upgradesCostCurve(other.upgradesCostCurve),
      positiveDiffColor(other.positiveDiffColor),
      negativeDiffColor(other.negativeDiffColor),
      paramsList(other.paramsList),
      buttonSuccessAnimation(other.buttonSuccessAnimation),
      buttonFailAnimation(other.buttonFailAnimation) {}

void WorkerUpgradePopup::SetData(const WorkerUpgradePopupData& data) {
  UnsubscribeGold();
  resourcesStorage = data.ResourcesStorage();
  if (auto* storage = resourcesStorage.TryGet()) {
    Engine::Handle<WorkerUpgradePopup> self(this);
    goldSubscription = storage->GoldValueChanged.Subscribe([self](const ResourceChangeInfo& change) {
      if (WorkerUpgradePopup* popup = self.TryGet()) popup->OnGoldValueChanged(change);
    });
  }
}

void WorkerUpgradePopup::OnEnable() {
  if (auto* button = upgradeButton.TryGet())
    upgradeSubscription = button->OnClick.Subscribe([this] { OnUpgradeButtonClicked(); });
  if (auto* button = closeButton.TryGet()) closeSubscription = button->OnClick.Subscribe([this] { OnCloseButtonClicked(); });
}

void WorkerUpgradePopup::Start() {
  UpdateParamsList();
  UpdateUpgradeCost();
}

void WorkerUpgradePopup::OnDisable() {
  if (auto* button = upgradeButton.TryGet(); button && upgradeSubscription) button->OnClick.Unsubscribe(upgradeSubscription);
  if (auto* button = closeButton.TryGet(); button && closeSubscription) button->OnClick.Unsubscribe(closeSubscription);
  upgradeSubscription = 0;
  closeSubscription = 0;
  UnsubscribeGold();
}

void WorkerUpgradePopup::UnsubscribeGold() {
  if (auto* storage = resourcesStorage.TryGet(); storage && goldSubscription)
    storage->GoldValueChanged.Unsubscribe(goldSubscription);
  goldSubscription = 0;
}

void WorkerUpgradePopup::UpdateUpgradeCost() {
  // nearbyint: to the nearest, ties to even (2.5 -> 2, 3.5 -> 4); clamped into the price range.
  const double rounded = std::nearbyint(static_cast<double>(upgradesCostCurve.Evaluate(static_cast<float>(upgradesCount))));
  constexpr double LOW = std::numeric_limits<std::int32_t>::min();
  constexpr double HIGH = std::numeric_limits<std::int32_t>::max();
  currentUpgradeCost = static_cast<std::int32_t>(std::isnan(rounded) ? 0.0 : std::clamp(rounded, LOW, HIGH));
  if (auto* label = upgradeCostText.TryGet()) label->SetText(Engine::Text::FormatNumber(currentUpgradeCost, "n0"));
  UpdateUpgradeButtonState();
}

void WorkerUpgradePopup::UpdateUpgradeButtonState() {
  auto* overlay = buttonDisabledOverlay.TryGet();
  auto* storage = resourcesStorage.TryGet();
  if (!overlay || !storage) return;
  overlay->SetActive(storage->GetGoldValue() < currentUpgradeCost);
}

void WorkerUpgradePopup::OnGoldValueChanged(const ResourceChangeInfo&) { UpdateUpgradeButtonState(); }

void WorkerUpgradePopup::UpdateParamsList() {
  for (const auto& row : paramsList) row.UpdateParamValue(upgradesCount, positiveDiffColor, negativeDiffColor);
}

void WorkerUpgradePopup::OnUpgradeButtonClicked() {
  auto* storage = resourcesStorage.TryGet();
  auto* button = upgradeButton.TryGet();
  if (!storage) return;
  if (storage->GetGoldValue() < currentUpgradeCost) {
    buttonSuccessAnimation.ForceComplete();
    if (button) buttonFailAnimation.Play(button->GetTransform());
    return;
  }
  ++upgradesCount;
  // Its change event checks the button against the old price; UpdateUpgradeCost then rechecks.
  storage->RemoveGold(currentUpgradeCost);
  UpdateParamsList();
  UpdateUpgradeCost();
  buttonFailAnimation.ForceComplete();
  if (button) buttonSuccessAnimation.Play(button->GetTransform());
}

void WorkerUpgradePopup::OnCloseButtonClicked() { Hide(); }

}  // namespace Orvane::UI::Popups
