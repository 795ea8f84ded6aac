/*
 * Shows what a fresh start would change and reports the player's answer. SetData turns the
 * record's figures into two texts, keeps them as members and writes them to the labels that exist,
 * so the accessors return them even when a label is missing. Show subscribes both buttons and Hide
 * or OnDestroy removes them through Detach. Each button only runs its callback from the record;
 * neither hides the popup.
 */
#include "ui/popups/FreshStartPopup.h"

#include "engine/reflect/Registration.h"
#include "engine/text/AmountFormat.h"
#include "engine/text/Format.h"

ORVANE_REGISTER_COMPONENT(Orvane::UI::Popups::FreshStartPopup, "FreshStartPopup") {
  using Orvane::UI::Popups::FreshStartPopup;
  r.Base<Orvane::UI::ScreensSystem::BaseScreen<>>();
  auto s = r.Settings(&FreshStartPopup::settings);
  s.Field("multiplierText", &FreshStartPopup::Settings::multiplierText);
  s.Field("multiplierTextFormat", &FreshStartPopup::Settings::multiplierTextFormat)
      .TextFormat(2)
      .Tooltip("{0} the income multiplier now, {1} after the fresh start");
  s.Field("earningsText", &FreshStartPopup::Settings::earningsText);
  s.Field("earningsTextFormat", &FreshStartPopup::Settings::earningsTextFormat)
      .TextFormat(2)
      .Tooltip("{0} the gold made in this run, {1} over every run, both written as every amount is");
  s.Field("confirmButton", &FreshStartPopup::Settings::confirmButton);
  s.Field("cancelButton", &FreshStartPopup::Settings::cancelButton);
}

namespace Orvane::UI::Popups {

void FreshStartPopup::SetData(const FreshStartPopupData& value) {
  data = value;
  // Percentages become factors: 150 now and 175 afterwards read "×1.50 → ×1.75" in the default
  // format.
  const FreshStartPopupData::Figures& figures = value.Values();
  // The loader has checked both formats against two arguments.
  multiplierValue = Engine::Text::FormatComposite(settings.multiplierTextFormat,
                                                  static_cast<double>(figures.incomePercentNow) / 100.0,
                                                  static_cast<double>(figures.incomePercentAfter) / 100.0);
  // The amounts go into the format as finished strings, so the format decides where they stand,
  // not how the numbers are written.
  const std::string earned = Engine::Text::FormatAmount(figures.earnedThisRun);
  const std::string lifetime = Engine::Text::FormatAmount(figures.lifetimeEarnings);
  earningsValue = Engine::Text::FormatComposite(settings.earningsTextFormat, earned, lifetime);
  if (auto* label = settings.multiplierText.TryGet()) label->SetText(multiplierValue);
  if (auto* label = settings.earningsText.TryGet()) label->SetText(earningsValue);
}

void FreshStartPopup::Show() {
  // Drops the subscriptions of an earlier Show, or one press would answer twice.
  Detach();
  if (auto* button = settings.confirmButton.TryGet())
    confirmSubscription = button->OnClick.Subscribe([this] {
      // The record is read at the press, not at Show, so a record set in between is the one that
      // gets the answer. An empty callback is skipped, as calling it would throw.
      if (data && data->ConfirmedCallback()) data->ConfirmedCallback()();
    });
  if (auto* button = settings.cancelButton.TryGet())
    cancelSubscription = button->OnClick.Subscribe([this] {
      if (data && data->CancelledCallback()) data->CancelledCallback()();
    });
  BaseScreen::Show();
}

void FreshStartPopup::Hide() {
  Detach();
  BaseScreen::Hide();
}

void FreshStartPopup::OnDestroy() { Detach(); }

void FreshStartPopup::Detach() {
  // Each id is checked by itself, since Show leaves one at zero when its button is missing.
  if (confirmSubscription != 0)
    if (auto* button = settings.confirmButton.TryGet()) button->OnClick.Unsubscribe(confirmSubscription);
  if (cancelSubscription != 0)
    if (auto* button = settings.cancelButton.TryGet()) button->OnClick.Unsubscribe(cancelSubscription);
  confirmSubscription = 0;
  cancelSubscription = 0;
}

}  // namespace Orvane::UI::Popups
