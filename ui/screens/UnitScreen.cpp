/*
 * Drives the unit screen from two counters, level and rank, which Refresh turns into texts and a
 * slider position. Start draws the first state; after that an upgrade click redraws, while SetData
 * stores its record without touching the labels. The flag wasUpgradedAfterDataIsSet carries the
 * result: SetData clears it, an upgrade sets it, and closing passes it to the record's callback
 * before the screen hides.
 */
#include "ui/screens/UnitScreen.h"

#include <cmath>

#include "engine/reflect/Registration.h"
#include "engine/base/SaturatingMath.h"
#include "engine/animation/Animator.h"
#include "engine/text/AmountFormat.h"
#include "engine/text/Format.h"
#include "ui/screens/ScreenAnimator.h"

ORVANE_REGISTER_COMPONENT(Orvane::UI::Screens::UnitScreen, "UnitScreen") {
  using Orvane::UI::Screens::UnitScreen;
  r.Base<Orvane::UI::ScreensSystem::BaseScreen<>>();
  auto s = r.Settings(&UnitScreen::settings);
  s.Field("baseValue", &UnitScreen::Settings::baseValue);
  s.Field("upgradePow", &UnitScreen::Settings::upgradePow);
  s.Field("levelText", &UnitScreen::Settings::levelText);
  s.Field("levelSlider", &UnitScreen::Settings::levelSlider);
  s.Field("rangText", &UnitScreen::Settings::rangText);
  s.Field("valueParam1Text", &UnitScreen::Settings::valueParam1Text);
  s.Field("valueParam2Text", &UnitScreen::Settings::valueParam2Text);
  s.Field("valueParam3Text", &UnitScreen::Settings::valueParam3Text);
  s.Header("Buttons").Field("upgradeButton", &UnitScreen::Settings::upgradeButton);
  s.Field("closeButton", &UnitScreen::Settings::closeButton);
}

namespace Orvane::UI::Screens {

namespace {
// Lets a template leave a label out: an empty handle skips the write.
void Write(const Engine::Handle<Engine::UI::UiText>& label, std::string_view text) {
  if (auto* target = label.TryGet()) target->SetText(text);
}
}  // namespace

void UnitScreen::OnEnable() {
  if (auto* button = settings.upgradeButton.TryGet())
    upgradeSubscription = button->OnClick.Subscribe([this] { OnUpgradeButton(); });
  if (auto* button = settings.closeButton.TryGet())
    closeSubscription = button->OnClick.Subscribe([this] { OnCloseButton(); });
}

// The click handlers capture this, so they must be gone once the screen is disabled. Zero stands
// for no subscription, and resetting the ids keeps a later OnDisable from using an old one.
void UnitScreen::OnDisable() {
  if (auto* button = settings.upgradeButton.TryGet(); button && upgradeSubscription)
    button->OnClick.Unsubscribe(upgradeSubscription);
  if (auto* button = settings.closeButton.TryGet(); button && closeSubscription)
    button->OnClick.Unsubscribe(closeSubscription);
  upgradeSubscription = 0;
  closeSubscription = 0;
}

void UnitScreen::SetData(const UnitScreenData& data) {
  screenData = data;
  // Level and rank survive a new record; the flag alone starts over, so the callback reports
  // upgrades made under the current record.
  wasUpgradedAfterDataIsSet = false;
}

void UnitScreen::Refresh() {
  namespace Text = Engine::Text;
  // The next multiple of the rank length strictly above the level: 7 -> 10, 10 -> 20.
  const std::int32_t nextRangLevel = (level / rangMaxLevel + 1) * rangMaxLevel;
  Write(settings.levelText, Text::FormatComposite("{0}/{1}", level, nextRangLevel));
  Write(settings.rangText, Text::FormatNumber(rang, ""));
  // Half a level in, so the slider is never shown empty or full.
  if (auto* slider = settings.levelSlider.TryGet())
    slider->SetValue((static_cast<float>(level % rangMaxLevel) + 0.5f) / static_cast<float>(rangMaxLevel));

  // With the default settings at level 7, 1.5^7 is about 17.09, so a is about 170.86; the factors
  // 20, 5 and 50 then give 3417, 854 and 8543 after rounding, before FormatAmount shapes the text.
  const float a = std::pow(settings.upgradePow, static_cast<float>(level)) * static_cast<float>(settings.baseValue);
  // SaturatingRound rounds to nearest with ties to even, and keeps a value beyond the range (or
  // not a number) within it.
  const auto param = [a](float factor) {
    return "+" + Text::FormatAmount(Engine::SaturatingRound(static_cast<double>(a * factor)));
  };
  Write(settings.valueParam1Text, param(20.0f));
  Write(settings.valueParam2Text, param(5.0f));
  Write(settings.valueParam3Text, param(50.0f));
}

void UnitScreen::OnUpgradeButton() {
  ++level;
  // Going from level 9 to 10 raises the rank from 3 to 4; the level text then reads 10/20 and the
  // slider drops from 0.95 to 0.05.
  if (level % rangMaxLevel == 0) ++rang;
  Refresh();
  if (auto* animator = GetComponent<ScreenAnimator>()) animator->Animator().SetTrigger(Engine::Animator::UPGRADE);
  wasUpgradedAfterDataIsSet = true;
}

void UnitScreen::OnCloseButton() {
  if (screenData && screenData->ScreenClosedCallback()) {
    // A copy: the callback may hand this screen a new record.
    const auto callback = screenData->ScreenClosedCallback();
    callback(wasUpgradedAfterDataIsSet);
  }
  // Hiding comes last because it raises OnHidden, on which the switcher destroys this screen; the
  // callback above still runs on a live one.
  Hide();
}

}  // namespace Orvane::UI::Screens
