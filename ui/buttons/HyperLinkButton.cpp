#include "ui/buttons/HyperLinkButton.h"

#include "engine/Links.h"

ORVANE_REGISTER_COMPONENT(Orvane::UI::Buttons::HyperLinkButton, "HyperLinkButton") {
  r.Field("link", &Orvane::UI::Buttons::HyperLinkButton::link);
  r.Field("button", &Orvane::UI::Buttons::HyperLinkButton::button);
}

namespace Orvane::UI::Buttons {

void HyperLinkButton::OnEnable() {
  if (auto* target = button.TryGet()) clickSubscription = target->OnClick.Subscribe([this] { ButtonOnClicked(); });
}

void HyperLinkButton::OnDisable() {
  if (auto* target = button.TryGet(); target && clickSubscription) target->OnClick.Unsubscribe(clickSubscription);
  clickSubscription = 0;
}

void HyperLinkButton::ButtonOnClicked() {
  if (link.empty()) return;
  Engine::Links::OpenLink(link);
}

}  // namespace Orvane::UI::Buttons
