/*
 * Passes the gold storage from the screen's record on to the widgets that show gold, income and
 * the next goal. The switcher calls SetData before Show, so on a new screen the widgets have their
 * storage before Show activates it.
 */
#include "ui/screens/GameScreen.h"

#include "engine/reflect/Registration.h"
#include "ui/widgets/NextGoalDisplay.h"

ORVANE_REGISTER_COMPONENT(Orvane::UI::Screens::GameScreen, "GameScreen") {
  using Orvane::UI::Screens::GameScreen;
  r.Base<Orvane::UI::ScreensSystem::BaseScreen<>>();
  auto s = r.Settings(&GameScreen::settings);
  s.Field("goldAmountDisplay", &GameScreen::Settings::goldAmountDisplay);
  s.Field("incomeRateDisplay", &GameScreen::Settings::incomeRateDisplay).Tooltip("empty: no income is shown");
}

namespace Orvane::UI::Screens {

void GameScreen::SetData(const GameScreenData& data) {
  // Both handles are tested before use: a display left unset or an empty storage handle skips that
  // widget and leaves the others unaffected.
  if (auto* display = settings.goldAmountDisplay.TryGet(); display && data.ResourcesStorage())
    display->Initialize(*data.ResourcesStorage());
  if (auto* display = settings.incomeRateDisplay.TryGet(); display && data.ResourcesStorage())
    display->Initialize(*data.ResourcesStorage());
  // The goal the player saves for, where the level's screen shows one.
  if (auto* goal = GetComponent<Widgets::NextGoalDisplay>(); goal && data.ResourcesStorage())
    goal->Initialize(*data.ResourcesStorage());
}

}  // namespace Orvane::UI::Screens
