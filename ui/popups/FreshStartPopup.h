#pragma once
// The confirmation of a fresh start: the multiplier the player has and the one he will have,
// the gold made in this run and over every run, what a fresh start keeps and what it loses (the
// level's own text), and two buttons. The confirm button tells the record's confirm callback,
// the cancel button its cancel callback; whoever handed the record hides the popup.
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "ui/popups/FreshStartPopupData.h"
#include "ui/screens_system/BaseScreen.h"

namespace Orvane::UI::Popups {

class FreshStartPopup : public ScreensSystem::BaseScreen<FreshStartPopupData> {
 public:
  FreshStartPopup() = default;

  struct Settings {
    Engine::Handle<Engine::UI::UiText> multiplierText;
    std::string multiplierTextFormat = "×{0:0.00} → ×{1:0.00}";
    Engine::Handle<Engine::UI::UiText> earningsText;
    std::string earningsTextFormat = "Made this run: {0}\nLifetime: {1}";
    Engine::Handle<Engine::UI::UiButton> confirmButton;
    Engine::Handle<Engine::UI::UiButton> cancelButton;
  };
  Settings settings;

  void Show() override;
  void Hide() override;

  // Runs the confirm button's click listeners, as a press of it does.
  void PressConfirmButton() {
    if (auto* button = settings.confirmButton.TryGet()) button->OnClick.Raise();
  }

  const std::string& MultiplierValue() const { return multiplierValue; }
  const std::string& EarningsValue() const { return earningsValue; }

 protected:
  void SetData(const FreshStartPopupData& value) override;
  void OnDestroy() override;

 private:
  ORVANE_REFLECTED;
  void Detach();

  std::optional<FreshStartPopupData> data;
  std::string multiplierValue;
  std::string earningsValue;
  Engine::SubscriptionId confirmSubscription = 0;
  Engine::SubscriptionId cancelSubscription = 0;
};

}  // namespace Orvane::UI::Popups
