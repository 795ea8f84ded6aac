#pragma once
// The first-run consent popup. Its only way out is the accept button, which tells the record's
// callback; whoever handed the record decides what happens next (the consent manager stores the
// answer and hides the popup).
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "engine/ui/UiButton.h"
#include "ui/popups/PlayerConsentPopupData.h"
#include "ui/screens_system/BaseScreen.h"

namespace Orvane::UI::Popups {

class PlayerConsentPopup : public ScreensSystem::BaseScreen<PlayerConsentPopupData> {
 public:
  PlayerConsentPopup() = default;

  void Show() override;
  void Hide() override;

  struct Settings {
    Engine::Handle<Engine::UI::UiButton> acceptButton;
  };
  Settings settings;

 protected:
  void SetData(const PlayerConsentPopupData& value) override { data = value; }
  void OnDestroy() override;

 private:
  ORVANE_REFLECTED;
  void OnAcceptButtonClicked();
  void Detach();

  std::optional<PlayerConsentPopupData> data;
  Engine::SubscriptionId acceptSubscription = 0;
};

}  // namespace Orvane::UI::Popups
