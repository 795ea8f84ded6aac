/*
 * Waits for the player to accept and passes that on to the callback in the record from SetData.
 * Show subscribes the accept button before the base screen is shown, and Hide and OnDestroy remove
 * the handler through Detach.
 */
#include "ui/popups/PlayerConsentPopup.h"

#include "engine/reflect/Registration.h"

ORVANE_REGISTER_COMPONENT(Orvane::UI::Popups::PlayerConsentPopup, "PlayerConsentPopup") {
  r.Base<Orvane::UI::ScreensSystem::BaseScreen<>>();
  auto s = r.Settings(&Orvane::UI::Popups::PlayerConsentPopup::settings);
  s.Field("acceptButton", &Orvane::UI::Popups::PlayerConsentPopup::Settings::acceptButton);
}

namespace Orvane::UI::Popups {

void PlayerConsentPopup::Show() {
  // Keeps a repeated Show from leaving two handlers on the button, which would report one press
  // twice.
  Detach();
  if (auto* button = settings.acceptButton.TryGet())
    acceptSubscription = button->OnClick.Subscribe([this] { OnAcceptButtonClicked(); });
  BaseScreen::Show();
}

void PlayerConsentPopup::Hide() {
  Detach();
  BaseScreen::Hide();
}

void PlayerConsentPopup::OnDestroy() { Detach(); }

void PlayerConsentPopup::Detach() {
  if (acceptSubscription == 0) return;
  if (auto* button = settings.acceptButton.TryGet()) button->OnClick.Unsubscribe(acceptSubscription);
  acceptSubscription = 0;
}

void PlayerConsentPopup::OnAcceptButtonClicked() {
  // Without a record or a callback, the press does nothing.
  if (data && data->ConsentGivenCallback()) data->ConsentGivenCallback()();
}

}  // namespace Orvane::UI::Popups
