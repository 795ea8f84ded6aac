#include "ui/screens/GameScreen.h"

#include "engine/Registration.h"

ORVANE_REGISTER_COMPONENT(Orvane::UI::Screens::GameScreen, "GameScreen") {
  r.Base<Orvane::UI::ScreensSystem::BaseScreen<>>();
  r.Field("goldAmountDisplay", &Orvane::UI::Screens::GameScreen::goldAmountDisplay);
  r.Field("incomeRateDisplay", &Orvane::UI::Screens::GameScreen::incomeRateDisplay)
      .Tooltip("empty: no income is shown");
}

namespace Orvane::UI::Screens {

void GameScreen::SetData(const GameScreenData& data) {
  if (auto* display = goldAmountDisplay.TryGet(); display && data.ResourcesStorage())
    display->Initialize(*data.ResourcesStorage());
  if (auto* display = incomeRateDisplay.TryGet(); display && data.ResourcesStorage())
    display->Initialize(*data.ResourcesStorage());
}

}  // namespace Orvane::UI::Screens
