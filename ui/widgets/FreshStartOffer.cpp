/*
 * Polls the level's fresh start every frame and shows, hides and relabels a button to match. Init
 * supplies the fresh start and the screen switcher, Start ties the click to Open, and Refresh does
 * the polling work. Open reads the figures, hands them to the popup with a confirm and a close
 * callback, and returns the popup.
 */
#include "ui/widgets/FreshStartOffer.h"

#include "engine/reflect/Registration.h"
#include "engine/text/Format.h"
#include "ui/popups/FreshStartPopup.h"
#include "ui/screens_system/ScreenSwitcher.h"

ORVANE_REGISTER_COMPONENT(Orvane::UI::Widgets::FreshStartOffer, "FreshStartOffer") {
  using Orvane::UI::Widgets::FreshStartOffer;
  auto s = r.Settings(&FreshStartOffer::settings);
  s.Field("button", &FreshStartOffer::Settings::button).Tooltip("shown while the fresh start is offered");
  s.Field("label", &FreshStartOffer::Settings::label);
  s.Field("labelFormat", &FreshStartOffer::Settings::labelFormat)
      .TextFormat(1)
      .Tooltip("{0} the income multiplier after the fresh start");
}

namespace Orvane::UI::Widgets {

using Game::FreshStart::FreshStart;
using Popups::FreshStartPopup;
using Popups::FreshStartPopupData;

void FreshStartOffer::Init(FreshStart* freshStartValue, ScreensSystem::ScreenSwitcher* switcher) {
  // A null argument leaves the handle as it was; Refresh then treats an empty one as nothing
  // offered.
  if (freshStartValue) freshStart = Engine::Handle<FreshStart>(*freshStartValue);
  if (switcher) screenSwitcher = Engine::Handle<ScreensSystem::ScreenSwitcher>(*switcher);
}

void FreshStartOffer::Start() {
  if (auto* button = settings.button.TryGet()) {
    clickSubscription = button->OnClick.Subscribe([this] { Open(); });
    button->GetGameObject().SetActive(false);
  }
  Refresh();
}

void FreshStartOffer::Update() { Refresh(); }

void FreshStartOffer::OnDestroy() {
  // The click handler captures this, so it has to go before the widget does. An id of 0 means
  // Start never subscribed.
  if (auto* button = settings.button.TryGet(); button && clickSubscription)
    button->OnClick.Unsubscribe(clickSubscription);
  clickSubscription = 0;
}

bool FreshStartOffer::IsShown() const {
  const auto* button = settings.button.TryGet();
  return button && button->GetGameObject().ActiveSelf();
}

void FreshStartOffer::Refresh() {
  FreshStart* source = freshStart.TryGet();
  Engine::UI::UiButton* button = settings.button.TryGet();
  if (!button) return;
  // Once a fresh start is requested the button goes at the next refresh, even if the offer itself
  // still stands.
  const bool offered = source && source->IsOffered() && !source->IsRequested();
  if (button->GetGameObject().ActiveSelf() != offered) button->GetGameObject().SetActive(offered);
  if (!offered) return;
  const std::int64_t percent = source->IncomePercentWith(source->ProgressAfterFreshStart().shares);
  // shownPercent starts at -1, so the first offer writes the label. It is kept while the button is
  // hidden, so a later offer at the same percentage needs no new text. A percent of 124 is
  // formatted as 1.24.
  if (percent == shownPercent) return;
  shownPercent = percent;
  // The loader has checked the format against one argument.
  labelValue = Engine::Text::FormatComposite(settings.labelFormat, static_cast<double>(percent) / 100.0);
  if (auto* label = settings.label.TryGet()) label->SetText(labelValue);
}

FreshStartPopup* FreshStartOffer::Open() {
  FreshStart* source = freshStart.TryGet();
  ScreensSystem::ScreenSwitcher* switcher = screenSwitcher.TryGet();
  if (!source || !switcher || !source->IsOffered()) return nullptr;
  // The figures are read once, at opening, and are not refreshed from here while the popup is up.
  FreshStartPopupData::Figures figures;
  figures.incomePercentNow = source->IncomePercent();
  figures.incomePercentAfter = source->IncomePercentWith(source->ProgressAfterFreshStart().shares);
  figures.earnedThisRun = source->Progress().earnedSinceFreshStart;
  figures.lifetimeEarnings = source->Progress().lifetimeEarnings;
  // The callbacks run after Open has returned, so they capture handles and look the target up at
  // the press; if it is gone, that step is skipped.
  auto close = [switcher = screenSwitcher] {
    if (auto* live = switcher.TryGet()) live->HideScreen<FreshStartPopup>();
  };
  // The request goes out before the popup closes, and the popup closes even when the fresh start
  // no longer exists.
  auto confirm = [source = freshStart, close] {
    if (auto* live = source.TryGet()) live->Request();
    close();
  };
  switcher->ShowScreen<FreshStartPopup>(FreshStartPopupData(figures, confirm, close));
  return switcher->FindActiveScreen<FreshStartPopup>();
}

}  // namespace Orvane::UI::Widgets
