#include "ui/buttons/MuteButton.h"

#include "engine/Registration.h"
#include "engine/audio/SoundCues.h"
#include "game/GameSounds.h"

ORVANE_REGISTER_COMPONENT(Orvane::UI::Buttons::MuteButton, "MuteButton") {
  using C = Orvane::UI::Buttons::MuteButton;
  r.Field("button", &C::button);
  r.Field("label", &C::label);
  r.Field("soundOnText", &C::soundOnText).Tooltip("the label while sound plays");
  r.Field("soundOffText", &C::soundOffText).Tooltip("the label while muted");
}

namespace Orvane::UI::Buttons {

void MuteButton::Init(Engine::SettingsStore* settingsStore) { settings = settingsStore; }

void MuteButton::OnEnable() {
  if (auto* target = button.TryGet()) clickSubscription = target->OnClick.Subscribe([this] { Toggle(); });
  RefreshLabel();
}

void MuteButton::OnDisable() {
  if (auto* target = button.TryGet(); target && clickSubscription) target->OnClick.Unsubscribe(clickSubscription);
  clickSubscription = 0;
}

void MuteButton::Toggle() {
  const bool muted = !Engine::Audio::IsMuted();
  Engine::Audio::SetMuted(muted);
  if (settings) {
    settings->SetInt(Game::Sounds::MUTED_SETTING_KEY, muted ? 1 : 0);
    settings->Save();
  }
  RefreshLabel();
}

void MuteButton::RefreshLabel() {
  if (auto* text = label.TryGet()) text->SetText(Engine::Audio::IsMuted() ? soundOffText : soundOnText);
}

}  // namespace Orvane::UI::Buttons
