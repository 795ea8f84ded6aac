/*
 * Turns pointer events into clicks and a tint. Press and release update the pressed flag and
 * refresh the look at once, while IsInteractable decides both whether a click counts and which
 * colour is shown. A click that passes the checks plays its sound cue before OnClick is raised.
 */
#include "engine/ui/UiButton.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Registration.h"
#include "engine/audio/SoundCues.h"
#include "engine/ui/CanvasGroup.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::UI::UiButton, "UiButton") {
  using Settings = Orvane::Engine::UI::UiButton::Settings;
  r.Settings(&Orvane::Engine::UI::UiButton::settings)
      .Field("interactable", &Settings::interactable)
      .Field("targetGraphic", &Settings::targetGraphic)
      .Field("normalColor", &Settings::normalColor)
      .Field("pressedColor", &Settings::pressedColor)
      .Field("disabledColor", &Settings::disabledColor);
}

namespace Orvane::Engine::UI {

bool UiButton::IsInteractable() const {
  if (!settings.interactable) return false;
  // The walk starts at the button's own object, so a group there counts too. One live, enabled
  // group that is not interactable blocks the button, whatever the groups nearer to it say.
  for (const GameObject* o = &GetGameObject(); o; o = o->Parent())
    for (const auto& component : o->Components())
      if (auto* group = dynamic_cast<const CanvasGroup*>(component.get()))
        if (group->IsAlive() && group->IsActiveAndEnabled() && !group->Interactable()) return false;
  return true;
}

UiGraphic* UiButton::TargetGraphic() const {
  if (UiGraphic* graphic = settings.targetGraphic.TryGet()) return graphic;
  return GetComponent<UiGraphic>();
}

void UiButton::OnPointerDown(const Input::PointerEventData&) {
  // A press on a blocked button is not recorded, so the pressed colour does not appear if the
  // button becomes interactable while the pointer is still held.
  pressed = IsInteractable();
  RefreshLook();
}

void UiButton::OnPointerUp(const Input::PointerEventData&) {
  pressed = false;
  RefreshLook();
}

void UiButton::OnPointerClick(const Input::PointerEventData& eventData) {
  pressed = false;
  // Checked again because the state may have changed between press and click.
  if (eventData.dragging || !IsActiveAndEnabled() || !IsInteractable()) return;
  Audio::PlayCue(Audio::BUTTON_CLICK_CUE);
  OnClick.Raise();
}

void UiButton::RefreshLook() {
  UiGraphic* graphic = TargetGraphic();
  if (!graphic) return;
  if (!IsInteractable())
    graphic->SetTint(settings.disabledColor);
  else
    graphic->SetTint(pressed ? settings.pressedColor : settings.normalColor);
}

void UiButton::OnDisable() {
  pressed = false;
  // Set directly, since RefreshLook would choose the disabled colour for a button that is not
  // interactable.
  if (UiGraphic* graphic = TargetGraphic()) graphic->SetTint(settings.normalColor);
}

}  // namespace Orvane::Engine::UI
