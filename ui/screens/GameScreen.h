#pragma once
// The screen that stays up for the whole game: it hands the gold storage to its gold display and
// to its income display.
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "ui/screens/GameScreenData.h"
#include "ui/screens_system/BaseScreen.h"
#include "ui/widgets/GoldAmountDisplay.h"
#include "ui/widgets/IncomeRateDisplay.h"

namespace Orvane::UI::Screens {

class GameScreen : public ScreensSystem::BaseScreen<GameScreenData> {
 public:
  GameScreen() = default;

  struct Settings {
    Engine::Handle<Widgets::GoldAmountDisplay> goldAmountDisplay;
    Engine::Handle<Widgets::IncomeRateDisplay> incomeRateDisplay;
  };
  Settings settings;

 protected:
  void SetData(const GameScreenData& data) override;
};

}  // namespace Orvane::UI::Screens
