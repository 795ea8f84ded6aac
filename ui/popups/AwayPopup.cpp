/*
 * Fills the away popup's two labels from the record it is handed and passes a press of the close
 * button on to that record's callback. SetData keeps its own record for the click handler to read
 * later. Show subscribes the handler before the base screen is shown; Hide and OnDestroy take it
 * off again through Detach. A click hides nothing here: that is left to the callback.
 */
#include "ui/popups/AwayPopup.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/reflect/Registration.h"
#include "engine/text/AmountFormat.h"
#include "engine/text/Format.h"

ORVANE_REGISTER_COMPONENT(Orvane::UI::Popups::AwayPopup, "AwayPopup") {
  using Orvane::UI::Popups::AwayPopup;
  r.Base<Orvane::UI::ScreensSystem::BaseScreen<>>();
  auto s = r.Settings(&AwayPopup::settings);
  s.Field("timeText", &AwayPopup::Settings::timeText);
  s.Field("goldText", &AwayPopup::Settings::goldText);
  s.Field("closeButton", &AwayPopup::Settings::closeButton);
}

namespace Orvane::UI::Popups {

// Negative times count as zero and fractions are dropped before the split: 3725.9 becomes 3725,
// which is 1 hour and 2 minutes, so "1 h 02 min" with the 5 seconds left out.
std::string AwayPopup::FormatAwayTime(double seconds) {
  const auto whole = static_cast<std::int64_t>(std::floor(std::max(0.0, seconds)));
  const std::int64_t hours = whole / 3600;
  const std::int64_t minutes = whole / 60 % 60;
  const std::int64_t rest = whole % 60;
  if (hours > 0) return fmt::format("{} h {:02} min", hours, minutes);
  if (minutes > 0) return fmt::format("{} min {:02} s", minutes, rest);
  return fmt::format("{} s", rest);
}

void AwayPopup::SetData(const AwayPopupData& value) {
  data = value;
  // At the limit the player learns why a longer absence earned no more.
  if (auto* label = settings.timeText.TryGet())
    label->SetText(value.ReachedLimit() ? FormatAwayTime(value.AwaySeconds()) + ", the most that counts"
                                        : FormatAwayTime(value.AwaySeconds()));
  if (auto* label = settings.goldText.TryGet()) label->SetText("+" + Engine::Text::FormatAmount(value.GoldEarned()));
}

void AwayPopup::Show() {
  // A second Show without a Hide would otherwise overwrite the id of a live subscription, and one
  // press would then run the callback twice.
  Detach();
  if (auto* button = settings.closeButton.TryGet())
    closeSubscription = button->OnClick.Subscribe([this] { OnCloseButtonClicked(); });
  BaseScreen::Show();
}

void AwayPopup::Hide() {
  Detach();
  BaseScreen::Hide();
}

void AwayPopup::OnDestroy() { Detach(); }

void AwayPopup::Detach() {
  // Zero stands for "not subscribed", so repeated calls do nothing.
  if (closeSubscription == 0) return;
  if (auto* button = settings.closeButton.TryGet()) button->OnClick.Unsubscribe(closeSubscription);
  closeSubscription = 0;
}

void AwayPopup::OnCloseButtonClicked() {
  if (data && data->ClosedCallback()) data->ClosedCallback()();
}

}  // namespace Orvane::UI::Popups
