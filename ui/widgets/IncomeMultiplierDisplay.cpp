/*
 * Polls the fresh start's income percentage every frame, and touches the panel and the label only
 * when it differs from the one last shown. Start refreshes once itself, so the panel is set before
 * the first update.
 */
#include "ui/widgets/IncomeMultiplierDisplay.h"

#include "engine/reflect/Registration.h"
#include "engine/text/Format.h"

ORVANE_REGISTER_COMPONENT(Orvane::UI::Widgets::IncomeMultiplierDisplay, "IncomeMultiplierDisplay") {
  using Orvane::UI::Widgets::IncomeMultiplierDisplay;
  auto s = r.Settings(&IncomeMultiplierDisplay::settings);
  s.Field("panel", &IncomeMultiplierDisplay::Settings::panel).Tooltip("shown while the multiplier is above 1");
  s.Field("text", &IncomeMultiplierDisplay::Settings::text);
  s.Field("textFormat", &IncomeMultiplierDisplay::Settings::textFormat)
      .TextFormat(1)
      .Tooltip("{0} the income multiplier");
}

namespace Orvane::UI::Widgets {

void IncomeMultiplierDisplay::Init(Game::FreshStart::FreshStart* freshStartValue) {
  if (freshStartValue) freshStart = Engine::Handle<Game::FreshStart::FreshStart>(*freshStartValue);
}

void IncomeMultiplierDisplay::Start() { Refresh(); }

void IncomeMultiplierDisplay::Update() { Refresh(); }

void IncomeMultiplierDisplay::Refresh() {
  const Game::FreshStart::FreshStart* source = freshStart.TryGet();
  // Without a fresh start the base percentage stands in, so the panel is hidden by the same path
  // as for a multiplier of 1.
  const std::int64_t percent = source ? source->IncomePercent() : Game::FreshStart::FreshStart::BASE_PERCENT;
  // shownPercent starts at -1, so the first refresh gets past this test for an ordinary percentage
  // and sets the panel, whatever state the scene gave it.
  if (percent == shownPercent) return;
  shownPercent = percent;
  if (auto* panel = settings.panel.TryGet()) panel->SetActive(percent > Game::FreshStart::FreshStart::BASE_PERCENT);
  // The loader has checked the format against one argument.
  value = Engine::Text::FormatComposite(settings.textFormat, static_cast<double>(percent) / 100.0);
  if (auto* text = settings.text.TryGet()) text->SetText(value);
}

}  // namespace Orvane::UI::Widgets
