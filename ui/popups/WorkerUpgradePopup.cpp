/*
 * Sells upgrades for gold: the number bought picks a point on the cost curve and on each row's
 * curve, and a click on the upgrade button pays the price and moves on to the next point. SetData
 * supplies the gold storage and follows its changes, OnEnable connects the buttons and Start
 * writes the first texts. OnDisable ends all three subscriptions, but only SetData makes the gold
 * one, so a popup enabled again needs SetData again to follow the gold.
 */
#include "ui/popups/WorkerUpgradePopup.h"

#include <cmath>
#include <limits>

#include "engine/reflect/Registration.h"
#include "engine/base/SaturatingMath.h"
#include "engine/text/AmountFormat.h"
#include "engine/text/Format.h"

ORVANE_REGISTER_COMPONENT(Orvane::UI::Popups::WorkerUpgradePopup, "WorkerUpgradePopup") {
  using Orvane::UI::Popups::WorkerUpgradePopup;
  r.Base<Orvane::UI::ScreensSystem::BaseScreen<>>();
  auto s = r.Settings(&WorkerUpgradePopup::settings);
  s.Field("closeButton", &WorkerUpgradePopup::Settings::closeButton);
  s.Field("upgradeButton", &WorkerUpgradePopup::Settings::upgradeButton);
  s.Field("buttonDisabledOverlay", &WorkerUpgradePopup::Settings::buttonDisabledOverlay);
  s.Field("upgradeCostText", &WorkerUpgradePopup::Settings::upgradeCostText);
  s.Field("upgradesCostCurve", &WorkerUpgradePopup::Settings::upgradesCostCurve);
  s.Field("positiveDiffColor", &WorkerUpgradePopup::Settings::positiveDiffColor);
  s.Field("negativeDiffColor", &WorkerUpgradePopup::Settings::negativeDiffColor);
  s.Field("paramsList", &WorkerUpgradePopup::Settings::paramsList);
  s.Field("buttonSuccessAnimation", &WorkerUpgradePopup::Settings::buttonSuccessAnimation);
  s.Field("buttonFailAnimation", &WorkerUpgradePopup::Settings::buttonFailAnimation);
}

namespace Orvane::UI::Popups {

using Game::ResourcesSystem::ResourceChangeInfo;

void WorkerUpgradePopup::SetData(const WorkerUpgradePopupData& data) {
  // Must come before the handle is replaced: the id belongs to the old storage and means nothing
  // to the new one.
  UnsubscribeGold();
  resourcesStorage = data.ResourcesStorage();
  if (auto* storage = resourcesStorage.TryGet()) {
    // The storage may outlive this popup, so the handler looks it up through a handle on each
    // change.
    Engine::Handle<WorkerUpgradePopup> self(this);
    goldSubscription = storage->GoldValueChanged.Subscribe([self](const ResourceChangeInfo& change) {
      if (WorkerUpgradePopup* popup = self.TryGet()) popup->OnGoldValueChanged(change);
    });
  }
}

void WorkerUpgradePopup::OnEnable() {
  if (auto* button = settings.upgradeButton.TryGet())
    upgradeSubscription = button->OnClick.Subscribe([this] { OnUpgradeButtonClicked(); });
  if (auto* button = settings.closeButton.TryGet())
    closeSubscription = button->OnClick.Subscribe([this] { OnCloseButtonClicked(); });
}

void WorkerUpgradePopup::Start() {
  UpdateParamsList();
  UpdateUpgradeCost();
}

void WorkerUpgradePopup::OnDisable() {
  // These handlers hold a bare pointer to the popup, so they are removed here. Clearing the ids
  // makes a second call harmless.
  if (auto* button = settings.upgradeButton.TryGet(); button && upgradeSubscription)
    button->OnClick.Unsubscribe(upgradeSubscription);
  if (auto* button = settings.closeButton.TryGet(); button && closeSubscription)
    button->OnClick.Unsubscribe(closeSubscription);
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
  const double rounded =
      std::nearbyint(static_cast<double>(settings.upgradesCostCurve.Evaluate(static_cast<float>(upgradesCount))));
  // NaN has no nearest whole number, so it is caught before the rounding and gives a price of 0.
  // An ordinary 12.5 becomes 12.
  currentUpgradeCost = std::isnan(rounded) ? 0 : Engine::SaturatingRound(rounded);
  if (auto* label = settings.upgradeCostText.TryGet()) label->SetText(Engine::Text::FormatAmount(currentUpgradeCost));
  UpdateUpgradeButtonState();
}

void WorkerUpgradePopup::UpdateUpgradeButtonState() {
  auto* overlay = settings.buttonDisabledOverlay.TryGet();
  auto* storage = resourcesStorage.TryGet();
  if (!overlay || !storage) return;
  // Gold equal to the price is enough: at a price of 100, the overlay shows with 99 gold and is
  // off with 100. Without an overlay or a storage, nothing is changed.
  overlay->SetActive(storage->GetGoldValue() < currentUpgradeCost);
}

void WorkerUpgradePopup::OnGoldValueChanged(const ResourceChangeInfo&) { UpdateUpgradeButtonState(); }

void WorkerUpgradePopup::UpdateParamsList() {
  // Each row is given the same count, so all of them show the same step.
  for (const auto& row : settings.paramsList)
    row.UpdateParamValue(upgradesCount, settings.positiveDiffColor, settings.negativeDiffColor);
}

void WorkerUpgradePopup::OnUpgradeButtonClicked() {
  auto* storage = resourcesStorage.TryGet();
  auto* button = settings.upgradeButton.TryGet();
  if (!storage) return;
  // The gold is checked again at the click, because the overlay is only a display and this handler
  // does not consult it.
  if (storage->GetGoldValue() < currentUpgradeCost) {
    // Both animations play on the button's transform, so the other one is brought to its end
    // before this one starts.
    settings.buttonSuccessAnimation.ForceComplete();
    if (button) settings.buttonFailAnimation.Play(button->GetTransform());
    return;
  }
  // The count goes up first, but the price paid is still the one worked out for the old count.
  ++upgradesCount;
  // Its change event checks the button against the old price; UpdateUpgradeCost then rechecks.
  storage->RemoveGold(currentUpgradeCost);
  // Both updates read the raised count. UpdateUpgradeCost has to follow RemoveGold because it
  // overwrites currentUpgradeCost: with prices of 10 and then 15, the first click takes 10 and
  // only then shows 15.
  UpdateParamsList();
  UpdateUpgradeCost();
  settings.buttonFailAnimation.ForceComplete();
  if (button) settings.buttonSuccessAnimation.Play(button->GetTransform());
}

// No callback is involved here: the popup hides itself.
void WorkerUpgradePopup::OnCloseButtonClicked() { Hide(); }

}  // namespace Orvane::UI::Popups
