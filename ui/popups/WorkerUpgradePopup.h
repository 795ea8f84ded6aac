#pragma once
// A screen where the player buys successive worker upgrades for gold. The next price is the cost
// curve at the number of upgrades bought (rounded to the nearest, ties to even); each row shows
// its curve's value and the next upgrade's change; an overlay greys the upgrade button out while
// the gold held is below the price. The count lives in the popup only, so a popup shown again
// starts from the curve's value at 0; a purchase's only effect outside it is the gold removed.
// Nothing in the game opens it; the editor can, through WorkerUpgradePopupOpener.
#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/resources_system/ResourcesStorage.h"
#include "engine/ui/PunchScaleAnimation.h"
#include "ui/popups/WorkerUpgradeParamView.h"
#include "ui/popups/WorkerUpgradePopupData.h"
#include "ui/screens_system/BaseScreen.h"

namespace Orvane::UI::Popups {

class WorkerUpgradePopup : public ScreensSystem::BaseScreen<WorkerUpgradePopupData> {
 public:
  WorkerUpgradePopup() = default;

  std::int64_t CurrentUpgradeCost() const { return currentUpgradeCost; }
  std::int32_t UpgradesCount() const { return upgradesCount; }

  struct Settings {
    Engine::Handle<Engine::UI::UiButton> closeButton;
    Engine::Handle<Engine::UI::UiButton> upgradeButton;
    Engine::Handle<Engine::GameObject> buttonDisabledOverlay;
    Engine::Handle<Engine::UI::UiText> upgradeCostText;
    Engine::AnimationCurve upgradesCostCurve;
    Engine::Color positiveDiffColor = Engine::Color::Parse("#7CD67C");
    Engine::Color negativeDiffColor = Engine::Color::Parse("#E86A5B");
    std::vector<WorkerUpgradeParamView> paramsList;
    Engine::UI::PunchScaleAnimation buttonSuccessAnimation;
    Engine::UI::PunchScaleAnimation buttonFailAnimation;
  };
  Settings settings;

 protected:
  void SetData(const WorkerUpgradePopupData& data) override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
  void OnUpgradeButtonClicked();
  void OnCloseButtonClicked();
  void OnGoldValueChanged(const Game::ResourcesSystem::ResourceChangeInfo& changeInfo);
  void UpdateParamsList();
  void UpdateUpgradeCost();
  void UpdateUpgradeButtonState();
  void UnsubscribeGold();

  Engine::Handle<Game::ResourcesSystem::ResourcesStorage> resourcesStorage;
  std::int64_t currentUpgradeCost = 0;
  std::int32_t upgradesCount = 0;
  Engine::SubscriptionId goldSubscription = 0;
  Engine::SubscriptionId upgradeSubscription = 0;
  Engine::SubscriptionId closeSubscription = 0;
};

}  // namespace Orvane::UI::Popups
