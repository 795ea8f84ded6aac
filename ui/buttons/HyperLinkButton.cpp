/*
 * While enabled, hands the configured link to the engine's opener on a click and reports the
 * outcome through a notice in the object's scene.
 */
#include "ui/buttons/HyperLinkButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Links.h"
#include "engine/core/Scene.h"
#include "engine/reflect/Registration.h"
#include "engine/text/Format.h"
#include "ui/widgets/NoticeLine.h"

using Orvane::UI::Buttons::HyperLinkButton;

ORVANE_REGISTER_COMPONENT(HyperLinkButton, "HyperLinkButton") {
  r.Settings(&HyperLinkButton::settings)
      .Field("link", &HyperLinkButton::Settings::link)
      .Field("button", &HyperLinkButton::Settings::button)
      .Field("openedText", &HyperLinkButton::Settings::openedText)
      .TextFormat(1)
      .Tooltip("the notice once the link went to the browser; {0} the link, empty for none")
      .Field("failedText", &HyperLinkButton::Settings::failedText)
      .TextFormat(1)
      .Tooltip("the notice when no browser took it; {0} the link, empty for none");
}

namespace Orvane::UI::Buttons {

void HyperLinkButton::OnEnable() {
  // Without a button nothing is subscribed and the id stays 0, which OnDisable reads as nothing to
  // undo.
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
  // A link the opener refuses is a fault of the level, warned about and not shown to the player.
  const bool refused = Engine::Links::CheckLink(settings.link).has_value();
  // The opener is called even for a refused link, because the warning about it comes from there.
  // The check above is needed since `opened` alone cannot tell a refused link from a browser that
  // did not start.
  const bool opened = Engine::Links::OpenLink(settings.link);
  if (refused) return;
  const std::string& format = opened ? settings.openedText : settings.failedText;
  // An object outside a scene has nowhere to show the notice, and an empty format switches that
  // notice off.
  Engine::Scene* scene = GetGameObject().GetScene();
  // The loader has checked the formats against one argument.
  if (scene && !format.empty()) Widgets::ShowNotice(*scene, Engine::Text::FormatComposite(format, settings.link));
}

}  // namespace Orvane::UI::Buttons
