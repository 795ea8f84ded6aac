#pragma once
// The player's sound switch. A click mutes or unmutes every sound cue and keeps the choice in
// the settings store at once, so it holds on the next start; the label shows the state the
// sound is in now (a run started with --mute shows muted until the player switches).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "engine/persist/SettingsStore.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"

namespace Orvane::UI::Buttons {

class MuteButton : public Engine::Behaviour {
 public:
  MuteButton() = default;

  struct Settings {
    Engine::Handle<Engine::UI::UiButton> button;
    Engine::Handle<Engine::UI::UiText> label;
    std::string soundOnText = "Sound on";
    std::string soundOffText = "Sound off";
  };
  Settings settings;

  void Init(Engine::SettingsStore* settingsStore);
  // The same as a click on the button.
  void Toggle();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
  void RefreshLabel();

  Engine::SettingsStore* store = nullptr;
  Engine::SubscriptionId clickSubscription = 0;
};

}  // namespace Orvane::UI::Buttons
