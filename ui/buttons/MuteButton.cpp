/*
 * Flips the global mute state on a click, saves the choice when a settings store was given, and
 * keeps the label in step with the sound.
 */
#include "ui/buttons/MuteButton.h"

#include "engine/reflect/Registration.h"
#include "engine/audio/SoundCues.h"
#include "game/GameSounds.h"

ORVANE_REGISTER_COMPONENT(Orvane::UI::Buttons::MuteButton, "MuteButton") {
  using C = Orvane::UI::Buttons::MuteButton;
  auto s = r.Settings(&C::settings);
  s.Field("button", &C::Settings::button);
  s.Field("label", &C::Settings::label);
  s.Field("soundOnText", &C::Settings::soundOnText).Tooltip("the label while sound plays");
  s.Field("soundOffText", &C::Settings::soundOffText).Tooltip("the label while muted");
}

namespace Orvane::UI::Buttons {

void MuteButton::Init(Engine::SettingsStore* settingsStore) { store = settingsStore; }

void MuteButton::OnEnable() {
  if (auto* target = settings.button.TryGet()) clickSubscription = target->OnClick.Subscribe([this] { Toggle(); });
  // The mute state may have changed while this was disabled, so the label is read afresh even when
  // there is no button.
  RefreshLabel();
}

void MuteButton::OnDisable() {
  if (auto* target = settings.button.TryGet(); target && clickSubscription)
    target->OnClick.Unsubscribe(clickSubscription);
  clickSubscription = 0;
}

void MuteButton::Toggle() {
  const bool muted = !Engine::Audio::IsMuted();
  Engine::Audio::SetMuted(muted);
  // Without Init there is no store: the switch still works, but the choice is not kept. The value
  // saved is 1 for muted and 0 for sound on.
  if (store) {
    store->SetInt(Game::Sounds::MUTED_SETTING_KEY, muted ? 1 : 0);
    store->Save();
  }
  RefreshLabel();
}

void MuteButton::RefreshLabel() {
  if (auto* text = settings.label.TryGet())
    text->SetText(Engine::Audio::IsMuted() ? settings.soundOffText : settings.soundOnText);
}

}  // namespace Orvane::UI::Buttons
