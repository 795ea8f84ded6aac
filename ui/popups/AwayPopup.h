#pragma once
// "While you were away": shown once after a restart in which time away was played through. It
// writes the time away ("2 h 05 min", "7 min 30 s") and the gold earned in the game's number
// format; its close button tells the record's callback, which hides it.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "ui/popups/AwayPopupData.h"
#include "ui/screens_system/BaseScreen.h"

namespace Orvane::UI::Popups {

class AwayPopup : public ScreensSystem::BaseScreen<AwayPopupData> {
 public:
  AwayPopup() = default;

  struct Settings {
    Engine::Handle<Engine::UI::UiText> timeText;
    Engine::Handle<Engine::UI::UiText> goldText;
    Engine::Handle<Engine::UI::UiButton> closeButton;
  };
  Settings settings;

  void Show() override;
  void Hide() override;

  // "1 h 05 min" from an hour on, "3 min 07 s" from a minute on, else "42 s"; whole seconds,
  // rounded down.
  static std::string FormatAwayTime(double seconds);

 protected:
  void SetData(const AwayPopupData& value) override;
  void OnDestroy() override;

 private:
  ORVANE_REFLECTED;
  void Detach();
  void OnCloseButtonClicked();

  std::optional<AwayPopupData> data;
  Engine::SubscriptionId closeSubscription = 0;
};

}  // namespace Orvane::UI::Popups
