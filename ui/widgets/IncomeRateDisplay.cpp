/*
 * Feeds the storage's gold changes into an IncomeRateWindow and writes the resulting rate as text.
 * The handler made in Start adds gains as they happen, Update moves the window on by game time,
 * and Show turns its total into tenths for the label. Initialize has to run before Start, or no
 * gain is ever counted.
 */
#include "ui/widgets/IncomeRateDisplay.h"

#include "engine/reflect/Registration.h"
#include "engine/base/SaturatingMath.h"
#include "engine/core/Time.h"
#include "engine/text/AmountFormat.h"
#include "engine/text/Format.h"

ORVANE_REGISTER_COMPONENT(Orvane::UI::Widgets::IncomeRateDisplay, "IncomeRateDisplay") {
  using Orvane::UI::Widgets::IncomeRateDisplay;
  auto s = r.Settings(&IncomeRateDisplay::settings);
  s.Field("rateText", &IncomeRateDisplay::Settings::rateText).Tooltip("empty: the rate is not drawn");
  s.Field("rateTextFormat", &IncomeRateDisplay::Settings::rateTextFormat)
      .TextFormat(1)
      .Tooltip("{0} the gold a second, to a tenth below 1,000, written as the screen writes amounts");
  s.Field("shortFrom", &IncomeRateDisplay::Settings::shortFrom)
      .Range(1'000.0, static_cast<double>(Orvane::Engine::Text::AMOUNT_SUFFIX_FROM))
      .Tooltip("from this rate on the figure is written with a suffix (123K)");
}

namespace Orvane::UI::Widgets {

using Game::ResourcesSystem::ResourceChangeInfo;

void IncomeRateDisplay::Initialize(Game::ResourcesSystem::ResourcesStorage& storage) {
  resourcesStorage = Engine::Handle<Game::ResourcesSystem::ResourcesStorage>(&storage);
}

void IncomeRateDisplay::Start() {
  if (auto* storage = resourcesStorage.TryGet()) {
    Engine::Handle<IncomeRateDisplay> self(this);
    // Spending reaches AddGain as a negative amount and is dropped there. The subtraction
    // saturates, so extreme balances cannot wrap into a false gain.
    goldSubscription = storage->GoldValueChanged.Subscribe([self](const ResourceChangeInfo& change) {
      if (IncomeRateDisplay* display = self.TryGet())
        display->window.AddGain(Engine::SaturatingSub(change.NewValue, change.OldValue));
    });
  }
  Show(true);
}

void IncomeRateDisplay::CountFromNow() {
  // This also drops the gains of the second under way, so nothing earned before the call can
  // surface when that second closes.
  window.Clear();
  Show(true);
}

void IncomeRateDisplay::Update() {
  // The window moves first, so a second that closes in this frame shows in this frame.
  window.Advance(Engine::Time::DeltaTime());
  Show(false);
}

void IncomeRateDisplay::OnDestroy() {
  if (auto* storage = resourcesStorage.TryGet(); storage && goldSubscription)
    storage->GoldValueChanged.Unsubscribe(goldSubscription);
  goldSubscription = 0;
}

// Works in whole numbers: a gain of 50 in the 30 second window gives (50 * 20 + 30) / 60 = 17
// tenths, or 1.7 a second. `always` rewrites the label even when the figure is unchanged.
void IncomeRateDisplay::Show(bool always) {
  // Tenths, rounded half up: the figure the format writes with one decimal at most.
  const std::int64_t tenths =
      Engine::SaturatingAdd(Engine::SaturatingMul(window.WindowGain(), 20), IncomeRateWindow::WINDOW_SECONDS) /
      (std::int64_t{2} * IncomeRateWindow::WINDOW_SECONDS);
  // Skips the formatting on frames where the figure stands still; the window's total changes only
  // when a second closes or it is cleared.
  if (!always && tenths == shownTenths) return;
  shownTenths = tenths;
  // The loader has checked the format against one argument.
  rateValue = Engine::Text::FormatComposite(
      settings.rateTextFormat,
      Engine::Text::FormatAmountTenths(tenths, Engine::Text::NumberConvention::Current(), settings.shortFrom));
  if (Engine::UI::UiText* label = settings.rateText.TryGet()) label->SetText(rateValue);
}

}  // namespace Orvane::UI::Widgets
