#include "ui/buttons/HyperLinkButton.h"

#include "engine/core/Links.h"
#include "engine/reflect/Registration.h"

using Orvane::UI::Buttons::HyperLinkButton;

ORVANE_REGISTER_COMPONENT(HyperLinkButton, "HyperLinkButton") {
  r.Settings(&HyperLinkButton::settings)
      .Field("link", &HyperLinkButton::Settings::link)
      .Field("button", &HyperLinkButton::Settings::button);
}

namespace Orvane::UI::Buttons {

void HyperLinkButton::OnEnable() {
  if (auto* target = settings.button.TryGet())
    clickSubscription = target->OnClick.Subscribe([this] { ButtonOnClicked(); });
}

void HyperLinkButton::OnDisable() {
  if (auto* target = settings.button.TryGet(); target && clickSubscription)
    target->OnClick.Unsubscribe(clickSubscription);
  clickSubscription = 0;
}

void HyperLinkButton::ButtonOnClicked() {
  if (settings.link.empty()) return;
  Engine::Links::OpenLink(settings.link);
}

}  // namespace Orvane::UI::Buttons
