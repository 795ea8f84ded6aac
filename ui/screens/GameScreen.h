#pragma once
// The screen that stays up for the whole game: it hands the gold storage to its gold display and
// to its income display.
#include "engine/Object.h"
#include "engine/Reflection.h"
#include "ui/screens/GameScreenData.h"
#include "ui/screens_system/BaseScreen.h"
#include "ui/widgets/GoldAmountDisplay.h"
#include "ui/widgets/IncomeRateDisplay.h"

namespace Orvane::UI::Screens {

class GameScreen : public ScreensSystem::BaseScreen<GameScreenData> {
 public:
  GameScreen() = default;
  GameScreen(const GameScreen& other)
      : BaseScreen(other), goldAmountDisplay(other.goldAmountDisplay), incomeRateDisplay(other.incomeRateDisplay) {}

 protected:
  void SetData(const GameScreenData& data) override;

 private:
  ORVANE_REFLECTED;
  Engine::Handle<Widgets::GoldAmountDisplay> goldAmountDisplay;
  Engine::Handle<Widgets::IncomeRateDisplay> incomeRateDisplay;
};

}  // namespace Orvane::UI::Screens
