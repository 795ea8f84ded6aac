#pragma once
// The screen a tapped unit opens: a level with the level of the next rank, the rank, the
// progress within the rank and three values that grow exponentially with the level. Upgrading
// is free and only decorative; closing tells the unit whether it was upgraded. Every new screen
// starts at level 7, rank 3, whichever unit was tapped.
#include <cstdint>
#include <optional>

#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "ui/screens/UnitScreenData.h"
#include "ui/screens_system/BaseScreen.h"

namespace Orvane::UI::Screens {

class UnitScreen : public ScreensSystem::BaseScreen<UnitScreenData> {
 public:
  UnitScreen() = default;

  // The template's buttons call these.
  void OnUpgradeButton();
  void OnCloseButton();

  struct Settings {
    std::int32_t baseValue = 10;
    float upgradePow = 1.5f;
    Engine::Handle<Engine::UI::UiText> levelText;
    Engine::Handle<Engine::UI::UiSlider> levelSlider;
    Engine::Handle<Engine::UI::UiText> rangText;
    Engine::Handle<Engine::UI::UiText> valueParam1Text;
    Engine::Handle<Engine::UI::UiText> valueParam2Text;
    Engine::Handle<Engine::UI::UiText> valueParam3Text;
    Engine::Handle<Engine::UI::UiButton> upgradeButton;
    Engine::Handle<Engine::UI::UiButton> closeButton;
  };
  Settings settings;  // the template's buttons: each click runs OnUpgradeButton or OnCloseButton

  std::int32_t Level() const { return level; }
  std::int32_t Rang() const { return rang; }
  bool WasUpgradedAfterDataIsSet() const { return wasUpgradedAfterDataIsSet; }
  const std::optional<UnitScreenData>& ScreenData() const { return screenData; }

 protected:
  void SetData(const UnitScreenData& data) override;
  void Start() override { Refresh(); }
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
  void Refresh();

  Engine::SubscriptionId upgradeSubscription = 0;
  Engine::SubscriptionId closeSubscription = 0;

  const std::int32_t rangMaxLevel = 10;
  std::int32_t level = 7;
  std::int32_t rang = 3;
  std::optional<UnitScreenData> screenData;
  bool wasUpgradedAfterDataIsSet = false;
};

}  // namespace Orvane::UI::Screens
